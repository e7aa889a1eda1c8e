// Error reporting: the message file, the error routine and the display of a
// line error on the console, in the listing, the error file and the
// annotated copies.
#include "assembler/io/errors.h"

#include <string>

#include "assembler/io/diagnostics.h"
#include "assembler/io/listing.h"
#include "assembler/io/run_files.h"
#include "assembler/state/assembler.h"
#include "assembler/state/line_chars.h"
#include "common/text.h"

namespace {

// Errors pass through here in two stages. ReportError either throws FatalStop for numbers above
// 100 or, in the second pass, stores the number and column of a line error. ListLine later sees
// the stored number and calls ShowLineError, which writes the line and its marker to the console
// and the active output files and then looks at the keyboard. Message texts come from a packed
// table in the Assembler, loaded when GetMessage is first called.
constexpr size_t kMessageTableMax = 2048;

// Columns 1-3 give the number (a hex digit counts its value, anything else
// 0), column 4 is skipped, the text starts in column 5.
void LoadMessageTable(Assembler& as) {
  // Set before loading, because error 103 below calls GetMessage, which would otherwise start the
  // load again.
  as.MessageTableTried = true;
  // SearchSupportFile takes its name from CurrentFileName and changes it on success, and fatal
  // messages print that name, so it is put back on each way out.
  std::string savedName = as.CurrentFileName;
  as.CurrentFileName = "ASTARNER.TXT";
  InputFile file;
  if (SearchSupportFile(as, file)) {
    std::string line;
    while (ReadTextLine(file, line, 80)) {
      // Skipping these lines means no stored text is empty, which leaves a length byte of 0 free
      // to end the table.
      if (line.size() <= 4) continue;
      int number = 0;
      for (int i = 0; i < 3; ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 0;
        // The base stays 10 even for letters: "0A5" gives 0, 10, then 105.
        number = number * 10 + digit;
      }
      std::string text = line.substr(4);
      // The 2 covers the length and number bytes in front of each text; the closing 0 is not
      // counted.
      if (as.MessageTable.size() + text.size() + 2 > kMessageTableMax) {
        CloseInputFile(file);
        as.CurrentFileName = savedName;
        ReportError(as, 103);
      }
      as.MessageTable.push_back(static_cast<unsigned char>(text.size()));
      as.MessageTable.push_back(static_cast<unsigned char>(number & 0xFF));
      as.MessageTable.insert(as.MessageTable.end(), text.begin(), text.end());
    }
    CloseInputFile(file);
  }
  as.MessageTable.push_back(0);
  as.CurrentFileName = savedName;
}

// The marker line: the line up to the error column with every non-blank
// replaced by a blank (tabs stay), then "^", a blank and the message.
std::string MarkerLine(Assembler& as, const std::string& savedLine) {
  std::string marker;
  // ErrorColumn counts from 1: for column 5 of a tab followed by "LD X", the marker is the tab,
  // three blanks and "^".
  for (int i = 0; i < as.ErrorColumn - 1 && i < static_cast<int>(savedLine.size()); ++i) {
    marker += savedLine[i] == '\t' ? '\t' : ' ';
  }
  return marker + "^ " + GetMessage(as, as.LineError) + "\r\n";
}

// With WaitOnError on, this blocks until a key comes; otherwise it takes only a key that is
// already waiting. A negative key folds to 0 and matches nothing, so the run goes on.
void ErrorKeys(Assembler& as) {
  if (as.opt.WaitOnError) {
    WriteConsoleText(as, "Enter S(top), D(on't wait any more), or any other key to continue");
    int key = ReadKey(*as.console);
    unsigned char folded = key >= 0 ? UpcaseTable[key & 0xFF] : 0;
    WriteConsoleText(as, "\n");
    if (folded == 'S') ReportError(as, 116);
    if (folded == 'D') as.opt.WaitOnError = false;
  } else if (KeyWaiting(*as.console)) {
    int key = ReadKey(*as.console);
    unsigned char folded = key >= 0 ? UpcaseTable[key & 0xFF] : 0;
    WriteConsoleText(as, "\n");
    if (folded == 'S') ReportError(as, 116);
    if (folded == 'W') as.opt.WaitOnError = true;
  }
}

}  // namespace

std::string GetMessage(Assembler& as, int n) {
  if (!as.MessageTableTried) LoadMessageTable(as);
  const auto& t = as.MessageTable;
  // Each step skips the two header bytes and the text, so a 5-character text moves i by 7. Only
  // the low byte of n is compared.
  for (size_t i = 0; i + 1 < t.size() && t[i] != 0; i += 2 + t[i]) {
    if (t[i + 1] == (n & 0xFF)) {
      return std::string(t.begin() + static_cast<long>(i) + 2,
                         t.begin() + static_cast<long>(i) + 2 + t[i]);
    }
  }
  return std::to_string(n);
}

void ShowProgress(Assembler& as) {
  if (--as.ProgressCountdown > 0) return;
  WriteConsoleText(as, "*");
  as.ConsoleAtLineStart = false;
  as.ProgressCountdown = 100;
  if (KeyWaiting(*as.console)) {
    int key = ReadKey(*as.console);
    unsigned char folded = key >= 0 ? UpcaseTable[key & 0xFF] : 0;
    if (folded == 'S') ReportError(as, 116);
    if (folded == 'W') as.opt.WaitOnError = true;
  }
}

void ReportError(Assembler& as, int n) {
  if (n > 100) {
    ReportFatalDiagnostic(as, n);
    WriteConsoleText(as, "\n" + LineText(as) + "\n");
    std::string message = GetMessage(as, n);
    WriteConsoleText(as, "Fatal: " + message + ", last filename: " + as.CurrentFileName + "\n");
    throw FatalStop{n};
  }
  // The first error of a line wins; later ones return here until LineError is cleared. The caller
  // gets control back and must cope with having gone on past an error.
  if (!as.SecondPass || as.LineError != 0) return;
  as.LineError = static_cast<uint16_t>(n);
  as.ErrorColumn = as.ScanPos;
  if (as.report.GnuDiagnostics) NoteErrorName(as, n);
  // An error found at the statement's end after blanks is moved back to the last non-blank: with
  // ScanPos 9 and blanks in columns 7 and 8, the column becomes 6.
  if (AtStatementEnd(as) && as.ScanPos > 1 && IsBlankChar(CharAt(as, as.ScanPos - 1))) {
    int pos = as.ScanPos - 1;
    while (pos > 1 && IsBlankChar(CharAt(as, pos))) --pos;
    as.ErrorColumn = pos;
  }
}

void ShowLineError(Assembler& as) {
  ++as.ErrorCount;
  const std::string saved = LineWithEnd(as);
  const std::string savedText = LineText(as);
  const std::string marker = MarkerLine(as, savedText);

  ConsoleLineEnd(as);
  WriteConsoleText(as, saved + marker);
  ReportLineDiagnostic(as);
  as.ConsoleAtLineStart = true;

  if (as.ErrorFileActive) {
    if (!as.opt.AsmCopyOn) {
      WriteOutput(as, as.files.errorFile, saved + marker);
    } else if (as.macro.ExpansionErrorsOnly) {
      WriteOutput(as, as.files.errorFile, marker);
    }
  }
  if (as.opt.ListingOn) {
    // The indent matches the source column used by ListLine, so "^" falls under the line listed
    // just before.
    WriteListing(as, std::string(as.opt.XrefOn ? 32 : 24, ' ') + marker);
    CountListingLine(as);
  }
  // In an insert without its own annotated copy, the marker goes to the source's copy together
  // with the line it refers to. Otherwise the line is added only when it came from a macro.
  if (as.InsertActive && as.InsertAnnotated) {
    if (as.LineFromMacro) WriteOutput(as, as.files.insertAnnotated, "^ " + saved);
    WriteOutput(as, as.files.insertAnnotated, marker);
    as.InsertChanged = true;
  } else if (as.InsertActive) {
    if (as.opt.AnnotateSource) {
      WriteOutput(as, as.files.annotated, "^ " + saved + marker);
      as.SourceChanged = true;
    }
  } else if (as.opt.AnnotateSource) {
    if (as.LineFromMacro) WriteOutput(as, as.files.annotated, "^ " + saved);
    WriteOutput(as, as.files.annotated, marker);
    as.SourceChanged = true;
  }
  // Comes last because S throws; by then the marker has been written everywhere.
  ErrorKeys(as);
}
