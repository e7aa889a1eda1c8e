// The line reader: the next line from a macro body, the insert file or the
// main source, the .INS directive and the end of a source or insert file.
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "assembler/io/diagnostics.h"
#include "assembler/io/errors.h"
#include "assembler/io/listing.h"
#include "assembler/io/run_files.h"
#include "assembler/macro/macro.h"
#include "assembler/reader/line_reader.h"
#include "assembler/source/line_copy.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/host_args.h"
#include "common/text.h"

namespace {

#if defined(__SSE2__)
// The usual source line in one pass: its LF is searched 16 bytes at a time,
// and the chunks before it go to LineBuffer as they are. Only when every
// chunk up to the LF lies inside data and the line is not the last of a block
// with more to come; false otherwise, with nothing changed.
bool TakeLineInChunks(Assembler& as, InputFile& in) {
  if (in.pos >= in.data.size()) return false;
  const char* first = in.data.data() + in.pos;
  const size_t left = in.data.size() - in.pos;
  const __m128i lfs = _mm_set1_epi8('\n');
  size_t at = 0;
  unsigned found;
  for (;; at += 16) {
    if (left - at < 16) return false;
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + at));
    found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lfs)));
    if (found != 0) break;
  }
  const size_t lf = at + static_cast<size_t>(std::countr_zero(found));
  if (lf + 1 == left && !in.ended) return false;
  const bool cr = lf > 0 && first[lf - 1] == '\r';
  static constexpr std::string_view kLineEnds[2] = {"\n", "\r\n"};
  in.lastLineEnd = kLineEnds[cr];
  in.pos += lf + 1;
  ++in.linesRead;
  as.FileLine = std::string_view(first, lf - cr);
  as.FileLineEnd = in.lastLineEnd;
  // The chunks read above hold the kept characters.
  const size_t n = std::min<size_t>(lf - cr, kLineMax - 2);
  for (size_t i = 0; i < n; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&as.LineBuffer[1 + i]),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i)));
  }
  const int copied = static_cast<int>((n + 15) & ~size_t{15});
  EndLine(as, n, std::max(as.LineEnd, copied));
  return true;
}
#else
bool TakeLineInChunks(Assembler&, InputFile&) {
  return false;
}
#endif

// A source line is kept to 125 characters before its CR LF for assembly;
// the whole line and its own line end are kept for the annotated copy.
// False when the file has no line left.
bool ReadFileLine(Assembler& as, InputFile& in) {
  bool read = true;
  if (!TakeLineInChunks(as, in)) {
    read = ReadInputLine(as, in, as.FileLine);
    as.FileLineEnd = in.lastLineEnd;
    SetLine(as, as.FileLine);
  }
  // Only the GNU-style diagnostics ask where the line stands.
  if (as.report.GnuDiagnostics) NoteFileLine(as, in);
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

void EndDirective(Assembler& as) {
  if (as.SecondPass && as.opt.ErrorFileOn && !as.opt.AsmCopyOn) {
    WriteOutput(as, as.files.errorFile, LineWithEnd(as));
  }
  if (as.macro.InMacroDefinition || as.macro.SkipMacroDefinition) ReportError(as, 113);
  if (as.InsertActive) {
    if (as.ListNesting != as.SavedListNesting || as.ListActive != as.SavedListActive) {
      ReportError(as, 15);
      as.ListNesting = as.SavedListNesting;
      as.ListActive = as.SavedListActive;
    }
    if (as.CondDepth != as.SavedCondDepth) {
      ReportError(as, 14);
      as.CondDepth = as.SavedCondDepth;
      as.Assembling = as.CondStack[as.CondDepth];
    }
    if (as.opt.AsmCopyOn) as.MacroDirectiveSeen = true;
  } else {
    if (as.ListNesting != 0) {
      ReportError(as, 15);
      as.ListNesting = as.ListActive = 0;
    }
    if (as.CondDepth != 0) {
      ReportError(as, 14);
      as.CondDepth = 0;
      as.Assembling = true;
    }
    as.EndSeen = true;
  }
  as.Processing = false;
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

namespace {

// A line from the body of the macro being expanded.
[[gnu::noinline]] void TakeMacroLine(Assembler& as) {
  as.ScanPos = 1;
  as.LineFromMacro = false;
  NoteMacroLine(as);
  if (as.Assembling) SubstituteTextFunctions(as);
  as.LineFromMacro = true;
  as.ScanPos = 1;
}

[[gnu::noinline]] void TraceLine(Assembler& as) {
  WriteConsoleText(as, LineText(as) + "\n");
}

}  // namespace

bool ReadLine(Assembler& as) {
  if (as.macro.MacroExpanding && NextMacroLine(as)) {
    TakeMacroLine(as);
  } else {
    InputFile* in = &as.files.source;
    if (as.InsertActive) {
      if (AtEndOfFile(as.files.insert)) {
        EndInsertFile(as);
      } else {
        in = &as.files.insert;
      }
    }
    // An expansion or insert file that ended with the source leaves no line.
    if (!ReadFileLine(as, *in)) return false;
    as.LineFromMacro = false;
  }
  if (as.opt.TraceLines) {
    TraceLine(as);
  } else if (as.ProgressCountdown > 1) {
    --as.ProgressCountdown;  // what ShowProgress does on all but every 100th line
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
      // a name.
      ReplaceWithCopy(as, as.files.insertAnnotated, as.files.insertStamp, as.InsertName, 'J', 'I');
    } else {
      DiscardOrReport(as, as.files.insertAnnotated, 'J');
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
  // Only a file the user handed over is rewritten (see MayRewriteInsert);
  // any other insert file is read as if READONLY had been written.
  if (!readOnly && !MayRewriteInsert(as, as.files.insert)) readOnly = true;
  if (!as.SecondPass && as.opt.ListingOn && as.ListThisLine) {
    WriteTocEntry(as, ".INS", as.InsertName + (readOnly ? ",READONLY" : ""));
  }
  if (as.SecondPass && !readOnly) {
    const std::string copyName = as.HostNames ? HostExtension(as.InsertName, ".ast")
                                              : ReplaceExtension(as.InsertName, ".AST");
    CreateAnnotatedCopy(as, as.files.insertAnnotated, as.files.insert, as.files.insertStamp,
                        as.InsertName, copyName);
    as.InsertAnnotated = true;
  }
  as.SavedCondDepth = as.CondDepth;
  as.SavedListNesting = as.ListNesting;
  as.SavedListActive = as.ListActive;
  as.InsertChanged = false;
  as.InsertAtEnd = false;
}
