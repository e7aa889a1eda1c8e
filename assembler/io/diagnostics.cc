// GNU-style diagnostic lines for editors, IDEs and make logs: every error
// also goes to standard error as FILE:LINE:COLUMN: error: TEXT [NN], where
// FILE and LINE are where the text stands after the run.
#include "assembler/io/diagnostics.h"

#include <algorithm>
#include <string>

#include "assembler/io/errors.h"
#include "assembler/state/assembler.h"

namespace {

std::string ShownPath(const InputFile& file) {
  return file.hostPath.empty() ? file.name : file.hostPath;
}

std::string Located(const InputFile& file, int32_t line, int column) {
  return ShownPath(file) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// The message, with the name it concerns, and its number.
std::string Described(Assembler& as, int n, const std::string& name) {
  std::string text = GetMessage(as, n);
  if (!name.empty()) text += ": " + name;
  return text + " [" + std::to_string(n) + "]\n";
}

}  // namespace

void NoteFileLine(Assembler& as, const InputFile& file) {
  as.report.TextInput = &file;
  as.report.TextLine = static_cast<int32_t>(file.linesRead);
  as.report.MacroBodyLine = 0;
}

void NoteCopiedLine(Assembler& as, const AsmOutput& copy) {
  as.report.TextLine = static_cast<int32_t>(copy.linesWritten);
}

void NoteMacroLine(Assembler& as) {
  if (!as.report.GnuDiagnostics) return;  // counting body lines costs time
  const MacroState& m = as.macro;
  const MacroDescriptor& d = *m.CurrentDescriptor;
  as.report.MacroName = m.CurrentMacro ? m.CurrentMacro->name : "";
  as.report.MacroBodyLine = static_cast<int32_t>(
      std::count(d.bodyText.begin() + d.bodyStart, d.bodyText.begin() + m.MacroReadPos, '\r'));
}

void NoteErrorName(Assembler& as, int n) {
  as.report.ErrorName.clear();
  if (n != 30 && n != 31) return;
  if (!as.report.ConcernedName.empty()) {
    as.report.ErrorName = as.report.ConcernedName;
  } else if (n == 30 && as.symbols.CurrentSymbol) {
    as.report.ErrorName = as.symbols.CurrentSymbol->name;
  }
}

void ReportLineDiagnostic(Assembler& as) {
  const ToolReport& r = as.report;
  if (!r.GnuDiagnostics || !r.TextInput) return;
  const bool fromMacro = as.LineFromMacro && r.MacroBodyLine > 0;
  const int column = fromMacro ? 1 : std::max(as.ErrorColumn, 1);
  std::string where = Located(*r.TextInput, r.TextLine, column);
  std::string text = where + "error: " + Described(as, as.LineError, r.ErrorName);
  if (fromMacro) {
    text += where + "note: in expansion of macro " + r.MacroName + ", line " +
            std::to_string(r.MacroBodyLine) + " of its body, column " +
            std::to_string(std::max(as.ErrorColumn, 1)) + "\n";
  }
  WriteDiagnostic(*as.console, text);
}

void ReportFatalDiagnostic(Assembler& as, int n) {
  const ToolReport& r = as.report;
  if (!r.GnuDiagnostics) return;
  // Nothing is replaced after a fatal error: the line as the file reads now.
  std::string where = r.TextInput
                          ? Located(*r.TextInput, static_cast<int32_t>(r.TextInput->linesRead),
                                    std::clamp(as.ScanPos, 1, std::max(as.LineEnd - 1, 1)))
                          : "astarn: ";
  // The console names the file last used; so does this line.
  std::string text = Described(as, n, as.CurrentFileName);
  WriteDiagnostic(*as.console, where + "fatal error: " + text);
  if (r.TextInput && as.LineFromMacro && r.MacroBodyLine > 0) {
    WriteDiagnostic(*as.console, where + "note: in expansion of macro " + r.MacroName + ", line " +
                                     std::to_string(r.MacroBodyLine) + " of its body\n");
  }
}
