// The line reader: the next line from a macro body, the insert file or the
// main source, and the .INS directive.
#include <algorithm>
#include <cstring>
#include <string>

#include "assembler/directives/directives.h"
#include "assembler/driver/assembler.h"
#include "assembler/driver/command_line.h"
#include "assembler/driver/diagnostics.h"
#include "assembler/driver/listing.h"
#include "assembler/macro/macro.h"
#include "assembler/source/scanner.h"
#include "common/text.h"

void SetLine(Assembler& as, std::string_view text) {
  size_t n = std::min<size_t>(text.size(), kLineMax - 2);
  // An empty line may be a view with no data at all, which memcpy must not get.
  if (n != 0) std::memcpy(&as.LineBuffer[1], text.data(), n);
  const int end = static_cast<int>(n) + 2;
  as.LineBuffer[end - 1] = '\r';
  as.LineBuffer[end] = '\n';
  // Behind the line end the buffer holds CR: only what the longer line
  // before left there needs it again.
  if (as.LineEnd > end) {
    std::memset(&as.LineBuffer[end + 1], '\r', static_cast<size_t>(as.LineEnd - end));
  }
  as.LineEnd = end;
  as.ScanPos = 1;
}

// Built in one piece: these run for every line of a macro expansion.
std::string LineText(const Assembler& as) {
  const char* first = reinterpret_cast<const char*>(&as.LineBuffer[1]);
  return std::string(first, static_cast<size_t>(std::max(as.LineEnd - 2, 0)));
}

std::string LineWithEnd(const Assembler& as) {
  const char* first = reinterpret_cast<const char*>(&as.LineBuffer[1]);
  return std::string(first, static_cast<size_t>(std::max(as.LineEnd, 0)));
}

namespace {

// A source line is kept to 125 characters before its CR LF for assembly;
// the whole line and its own line end are kept for the annotated copy.
// False when the file has no line left.
bool ReadFileLine(Assembler& as, InputFile& in) {
  const bool read = ReadInputLine(as, in, as.FileLine);
  as.FileLineEnd = in.lastLineEnd;
  SetLine(as, as.FileLine);
  NoteFileLine(as, in);
  return read;
}

}  // namespace

bool LineCutInStatement(std::string_view fileLine) {
  const std::size_t kept = kLineMax - 2;
  if (fileLine.size() <= kept) return false;
  // The statement end of the whole line, by the rules of SkipToStatementEnd.
  std::size_t end = 0;
  while (end < fileLine.size() && !IsStatementEndChar(static_cast<unsigned char>(fileLine[end]))) {
    if (fileLine[end++] != '"') continue;
    while (end < fileLine.size()) {
      if (fileLine[end++] != '"') continue;
      if (end < fileLine.size() && fileLine[end] == '"') {
        ++end;
        continue;
      }
      break;
    }
  }
  for (std::size_t i = kept; i < end; ++i) {
    if (fileLine[i] != ' ' && fileLine[i] != '\t') return true;
  }
  return false;
}

void EndInsertFile(Assembler& as) {
  as.InsertAtEnd = true;
  CloseInsert(as);
  SetLine(as, "");
  as.InsertActive = true;  // the checks of .END see the insert file
  EndDirective(as);
  as.InsertActive = false;
  as.Processing = true;
}

bool ReadLine(Assembler& as) {
  bool fromMacro = false;
  bool read = true;
  if (as.macro.MacroExpanding && NextMacroLine(as)) {
    fromMacro = true;
  } else if (as.InsertActive) {
    if (AtEndOfFile(as.files.insert)) {
      EndInsertFile(as);
      read = ReadFileLine(as, as.files.source);
    } else {
      read = ReadFileLine(as, as.files.insert);
    }
  } else {
    read = ReadFileLine(as, as.files.source);
  }
  // An expansion or insert file that ended with the source leaves no line.
  if (!read) return false;
  as.ScanPos = 1;
  as.LineFromMacro = false;
  if (fromMacro) {
    NoteMacroLine(as);
    if (as.Assembling) SubstituteTextFunctions(as);
    as.LineFromMacro = true;
    as.ScanPos = 1;
  }
  if (as.opt.TraceLines) {
    WriteConsoleText(as, LineText(as) + "\n");
  } else {
    ShowProgress(as);
  }
  return true;
}

void CloseInsert(Assembler& as) {
  as.InsertActive = false;
  as.FileLine = {};  // it viewed the insert file's buffer
  CloseInputFile(as.files.insert);
  if (as.InsertAnnotated) {
    as.InsertAnnotated = false;
    if (as.InsertAtEnd && as.InsertChanged) {
      // The copy replaces the insert file in one rename: the text always has
      // a name. A private temporary is renamed into place by its close.
      if (as.files.insertAnnotated.file.tempPath.empty()) {
        ReplaceWithCopy(as, as.files.insertAnnotated, as.InsertName, 'J', 'I');
      } else {
        CloseOrFail(as, as.files.insertAnnotated, 'J');
      }
    } else {
      DeleteOrReport(as, as.files.insertAnnotated, 'J');
    }
  }
  ConsoleLineEnd(as);
  as.InsertAtEnd = false;
}

void InsertDirective(Assembler& as) {
  ++as.InsertCount;
  if (as.InsertActive) ReportError(as, 115);
  if (as.opt.AsmCopyOn) {
    as.MacroDirectiveSeen = true;
  } else if (as.ErrorFileActive) {
    WriteOutput(as, as.files.errorFile, LineWithEnd(as));
  }
  ReadSourceName(as);
  if (!SearchInsertFile(as, as.files.insert)) ReportError(as, 103);
  NoteFileRead(as, as.files.insert);
  as.InsertActive = true;
  as.InsertName = as.CurrentFileName;
  ConsoleLineEnd(as);
  WriteConsoleText(as, "Insert " + as.InsertName + " ");
  as.ConsoleAtLineStart = false;

  bool readOnly = !as.opt.AnnotateSource;
  if (SkipComma(as)) {
    ScanName(as);
    if (as.opt.AnnotateSource) readOnly = as.NameBuffer == "READONLY";
  }
  if (!as.SecondPass && as.opt.ListingOn && as.ListThisLine) {
    WriteTocEntry(as, ".INS", as.InsertName + (readOnly ? ",READONLY" : ""));
  }
  if (as.SecondPass && !readOnly) {
    as.CurrentFileName = ReplaceExtension(as.InsertName, ".AST");
    // PROG.ASM inserting PROG.INC: the source's copy has that name already.
    // The insert's copy is then a private temporary that takes the insert's
    // place at its close, so that neither copy overwrites the other.
    OutputFile& copy = as.files.insertAnnotated.file;
    bool created = IsOpenOutput(as.files.annotated.file, as.CurrentFileName)
                       ? CreateOutputFile(copy, as.InsertName, true)
                       : CreateOutputFile(copy, as.CurrentFileName);
    if (!created) ReportError(as, 105);
    as.files.insertAnnotated.lfOnly = as.files.insert.lineEnd == "\n";
    as.InsertAnnotated = true;
  }
  as.SavedCondDepth = as.CondDepth;
  as.SavedListNesting = as.ListNesting;
  as.SavedListActive = as.ListActive;
  as.InsertChanged = false;
  as.InsertAtEnd = false;
}
