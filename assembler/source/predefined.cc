// The predefined symbols and the settings that hold for the whole run.
#include "assembler/source/predefined.h"

#include <memory>

#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

namespace {

void EnterPredefined(Assembler& as, std::string name, Value value, uint8_t kind) {
  CutText(name, kNameMax);
  as.NameBuffer = name;
  EnterSymbol(as);
  Symbol& s = *as.symbols.CurrentSymbol;
  s.flags = static_cast<uint8_t>(SYM_DEFINED | kind);  // replaces whatever was there
  s.body = as.PredefinedMarker;
  s.value = value;
}

}  // namespace

void EnterPredefinedSymbols(Assembler& as) {
  as.BinarySize = 0;
  ClearSymbolTable(as.symbols);

  // Never filled: the body of every predefined symbol points to it, which is
  // how the cross reference tells them apart.
  as.symbols.markerRecord = std::make_shared<MacroDescriptor>();
  as.PredefinedMarker = as.symbols.markerRecord.get();

  as.SecondPass = false;  // so that EnterSymbol inserts
  EnterPredefined(as, "TRUE", -1, KindValue);
  EnterPredefined(as, "FALSE", 0, KindValue);
  EnterPredefined(as, "APC", 0, KindAddress);
  as.ApcSymbol = as.symbols.CurrentSymbol;
  EnterPredefined(as, "SYSDATE", as.SysDate, KindValue);
  EnterPredefined(as, "SYSTIME", as.SysTime, KindValue);
  for (const PredefinedValue& d : as.PredefinedValues) {
    std::string name = Upcase(d.name);
    if (!name.empty()) EnterPredefined(as, name, d.value, KindValue);
  }
  as.SecondPass = true;  // the driver flips it for pass 1

  // Defaults for the whole run: no processor description yet.
  as.proc.ProcessorLoaded = false;
  as.proc.ProcessorFileName.clear();
  as.proc.ProcessorTable.clear();
  as.proc.SecondBaseByte = false;
  as.proc.WordAlign = false;
  as.proc.ProcSelection = 0;
  as.AddressBytes = 2;
  as.MsbFirst = true;
  as.PageLength = 60;
  as.MauBytes = 1;
  as.macro.MacroFrameCount = 0;
  as.macro.MacroDefinitionCount = 0;
}
