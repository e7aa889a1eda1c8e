// The symbol file: written with /S at the end of a run as assignments in
// the assembler's own syntax, and loaded into another assembly by .REF.
#include "assembler/directives/symbol_file.h"

#include <array>
#include <string>

#include "assembler/expr/expression.h"
#include "assembler/io/errors.h"
#include "assembler/io/listing.h"
#include "assembler/io/run_files.h"
#include "assembler/macro/macro.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

namespace {

std::string HexWithoutLeadingZeros(uint32_t value) {
  std::string digits = HexText(value, 8);
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
}

bool IsExtensionChar(unsigned char c) {
  return c == '-' || c == '?' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

// One line of a .REF file: an assignment or a .SYSCALL definition.
bool LoadRefLine(Assembler& as) {
  if (ScanName(as) > 0) {
    const NameText name = as.NameBuffer;
    SkipBlanks(as);
    if (!MatchChar(as, '=')) return false;
    const int kind = MatchChar(as, '=') ? 0x80 : 0;
    SkipBlanks(as);
    if (!EvaluateExpression(as, 32, 0x1C)) return false;
    SkipBlanks(as);
    if (!AtStatementEnd(as)) return false;
    as.NameBuffer = name;
    EnterSymbol(as);
    DefineSymbol(as, kind);
    return true;
  }
  if (MatchChar(as, '.') && ScanName(as) > 0 && as.NameBuffer == "SYSCALL") {
    DirectiveSyscall(as);
    return true;
  }
  return false;
}

// Pass 2: a "==" value loaded in pass 1 may have been given new values by
// the source since; it starts again from the loaded value, so that both
// passes see the same values in the same places.
void ResetRefSetValue(Assembler& as) {
  if (ScanName(as) == 0) return;
  const NameText name = as.NameBuffer;
  SkipBlanks(as);
  if (!MatchChar(as, '=') || !MatchChar(as, '=')) return;
  SkipBlanks(as);
  if (!EvaluateExpression(as, 32, 0x0C)) return;
  // Found through the index, not LookupSymbol: this is no use of the name.
  Symbol* s = FindSymbol(as.symbols, name);
  if (!s) return;
  if ((s->flags & SYM_FROM_REF) && (s->flags & 0x87) == 0x84) s->value = as.ExprValue;
}

}  // namespace

std::string SymbolFileLine(const Assembler& as, const Symbol& s) {
  if (!(s.flags & SYM_DEFINED) || (s.flags & SYM_MULTIPLE)) return {};
  const uint8_t kind = KindOf(s);
  const AsmOptions& opt = as.opt;
  if (kind == KindValue || kind == KindAddress) {
    const bool predefined = s.body != nullptr && s.body == as.PredefinedMarker;
    char separator = '=';
    if (opt.SymbolsWithAddresses) {
      if (&s == as.ApcSymbol) return {};
      if (kind == KindAddress) separator = ':';
    } else if (predefined) {
      return {};
    }
    const bool set = kind == KindValue && (s.flags & SYM_SET);
    if (opt.SymbolsExclude0 && kind != KindAddress && !set) return {};
    if (opt.SymbolsExclude1 && kind == KindAddress) return {};
    if (opt.SymbolsExclude2 && set) return {};
    return s.name + separator + (set ? "=" : "") + "16'" +
           HexWithoutLeadingZeros(static_cast<uint32_t>(s.value)) + "\r\n";
  }
  if (kind == KindSyscall && !opt.SymbolsExclude3) {
    return ".SYSCALL." + std::to_string((static_cast<uint32_t>(s.value) >> 8) & 0xFF) + " " +
           s.name + "\r\n";
  }
  return {};
}

void WriteSymbolFile(Assembler& as) {
  ForEachSymbol(as.symbols, [&](Symbol& s) {
    const std::string line = SymbolFileLine(as, s);
    if (!line.empty()) WriteOutput(as, as.files.symbolFile, line);
  });
  as.opt.SymbolFileOn = false;
  CloseOrFail(as, as.files.symbolFile, 'R');
}

void RefDirective(Assembler& as) {
  ReadFileName(as);
  if (MatchChar(as, '.')) {
    while (IsExtensionChar(CurrentCharAt(as))) ++as.ScanPos;  // the extension is always .REF
  }
  as.CurrentFileName += ".REF";
  ++as.RefCount;
  InputFile& file = as.files.support;
  if (as.SecondPass) {
    // The symbols are in the table since pass 1; only "==" values start again.
    if (!SearchSupportFile(as, file)) return;
    const auto savedLine = as.LineBuffer;
    const int savedEnd = as.LineEnd, savedPos = as.ScanPos;
    for (std::string line; ReadTextLine(file, line, kLineMax - 2);) {
      SetLine(as, line);
      SkipBlanks(as);
      ResetRefSetValue(as);
    }
    as.LineBuffer = savedLine;
    as.LineEnd = savedEnd;
    as.ScanPos = savedPos;
    CloseInputFile(file);
    return;
  }
  if (as.HighAddress != 0) ReportError(as, 117);
  if (!SearchSupportFile(as, file)) ReportError(as, 103);
  NoteFileRead(as, file);
  const std::string name = as.CurrentFileName;
  if (!as.ConsoleAtLineStart) WriteConsoleText(as, "\n");
  WriteConsoleText(as, "Load " + name);
  as.ConsoleAtLineStart = false;

  const auto savedLine = as.LineBuffer;
  const int savedEnd = as.LineEnd, savedPos = as.ScanPos;
  as.symbols.LoadingRefFile = true;
  int count = 0;
  std::string line;
  while (ReadTextLine(file, line, kLineMax - 2)) {
    SetLine(as, line);
    SkipBlanks(as);
    if (AtStatementEnd(as)) continue;
    if (!LoadRefLine(as)) {
      ReportError(as, 10);
      CloseInputFile(file);
      as.symbols.LoadingRefFile = false;
      ReportError(as, 103);
    }
    ++count;
  }
  as.LineBuffer = savedLine;
  as.LineEnd = savedEnd;
  as.ScanPos = savedPos;
  as.symbols.LoadingRefFile = false;
  CloseInputFile(file);
  WriteConsoleText(as, " <" + std::to_string(count) + " symbols>\n");
  as.ConsoleAtLineStart = true;
  if (as.opt.ListingOn && as.ListThisLine) WriteTocEntry(as, ".REF", name);
}
