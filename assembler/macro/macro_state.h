// Placeholder: the macro processor's state; owned and filled in by the macro processor.
#pragma once

#include <cstdint>

struct MacroDescriptor {};

struct MacroState {
  bool InMacroDefinition = false;
  bool SkipMacroDefinition = false;
  bool MacroExpanding = false;
  int MacroLevel = 0;
  uint32_t MacroCallCount = 0;
  uint32_t MacroDefinitionCount = 0;
  uint32_t MacroFrameCount = 0;
  bool CompressExpansion = false;
  bool ExpansionErrorsOnly = false;
};
