// The DOS error codes the menu shows, and how host failures map onto them.
#pragma once

#include <string_view>

#include "menu/menu_state.h"

// DOS codes the menu reports itself.
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosMemoryDamaged = 7;
inline constexpr int kDosBadFormat = 11;
inline constexpr int kDosNoMoreFiles = 18;
inline constexpr int kDosWriteFault = 29;
inline constexpr int kDosGeneralFailure = 31;  // no text of its own: "Unknown error"

// The text of a DOS error code; "Unknown error" for codes the table lacks.
std::string_view DosErrorText(int code);
// The DOS code for a host errno value.
int DosErrorOfErrno(int errnoValue);
// The DOS code for a host failure reported as text: the C library's text of
// an errno value, alone or behind "name: ".
int DosErrorOfHostText(std::string_view hostError);

// A line end, the text of the code, a line end, "Press a key..." and a key.
void ShowDosError(MenuState& menu, int code);
