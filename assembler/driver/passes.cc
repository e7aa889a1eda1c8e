// The two passes, the statement loop and the end-of-run statistics.
#include <string>

#include "assembler/directives/directives.h"
#include "assembler/directives/symbol_file.h"
#include "assembler/driver/command_line.h"
#include "assembler/driver/cross_reference.h"
#include "assembler/driver/driver.h"
#include "assembler/encoder/encoder.h"
#include "assembler/expr/expression.h"
#include "assembler/io/diagnostics.h"
#include "assembler/io/errors.h"
#include "assembler/io/listing.h"
#include "assembler/macro/macro.h"
#include "assembler/object/code_bytes.h"
#include "assembler/object/object_writer.h"
#include "assembler/reader/line_reader.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/clock.h"
#include "common/memory.h"
#include "common/text.h"

namespace {

// Runs the source through the same line loop twice and then reports on the run. HandleOneLine
// reads a line and skips it, stores it in a macro or has it assembled; AssembleStatement takes the
// labels off the front and sends the rest on as an assignment, an operation or a directive. Both
// passes work on one shared Assembler, so InitPass has to put counters, conditions and nesting
// back before each, or the second pass would not start from the same state. SetDateTimeTexts must
// run first, since the closing speed figure counts from the start time it sets.
constexpr char kBanner[] = "MACRO ASSEMBLER TARN   1   4.5   22-XI-1996";

// Keeps the last two digits only, which is why a year is passed in two halves: 1996 as 19 and 96.
std::string TwoDigits(int n) {
  return std::string(1, char('0' + (n / 10) % 10)) + char('0' + n % 10);
}

void ShowStatistic(Assembler& as, const char* label, uint32_t a, uint32_t b, uint32_t c) {
  // A statistic with nothing to count is left out, on the console and in the listing.
  if (a == 0 && b == 0 && c == 0) return;
  std::string line =
      std::string(label) + std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(c);
  WriteConsoleText(as, line + "\n");
  if (as.opt.ListingOn) {
    WriteListing(as, line + "\r\n");
    CountListingLine(as);
  }
}

std::string FreeMemoryText() {
  return "      " + std::to_string(FreeMemoryBytes(uint64_t{1} << 40) / 1024) + " kb free";
}

// Copies the current line, as it stands in its file, to the annotated copy
// it belongs to (pass 2).
void CopyToAnnotated(Assembler& as) {
  // While an insert is active its lines never go to the source's copy, even if the insert has no
  // copy of its own.
  if (as.InsertActive) {
    if (as.InsertAnnotated) {
      WriteFileLine(as, as.files.insertAnnotated);
      NoteCopiedLine(as, as.files.insertAnnotated);
    }
  } else if (IsOpen(as.files.annotated)) {
    WriteFileLine(as, as.files.annotated);
    NoteCopiedLine(as, as.files.annotated);
  }
}

// The .ASC copy of a line: compressed, it loses empty and comment-only lines,
// leading blanks, the comment, and (without quotes) repeated blanks.
void CopyToAsc(Assembler& as) {
  std::string text = LineText(as);
  if (as.macro.CompressExpansion) {
    FindCommentStart(as);
    // CommentPos counts from 1: a comment at position 5 leaves the first four characters.
    std::string statement = text.substr(0, static_cast<size_t>(as.CommentPos - 1));
    size_t first = statement.find_first_not_of(" \t");
    if (first == std::string::npos) return;
    statement = statement.substr(first);
    statement.erase(statement.find_last_not_of(" \t") + 1);
    // One quote anywhere keeps all blanks of the statement, since a run of them may be part of a
    // string.
    if (statement.find('"') == std::string::npos) {
      std::string squeezed;
      for (char c : statement) {
        bool blank = c == ' ' || c == '\t';
        // Tabs are stored as blanks, so comparing with a blank is enough: blank, tab, blank
        // becomes one blank.
        if (blank && !squeezed.empty() && squeezed.back() == ' ') continue;
        squeezed += blank ? ' ' : c;
      }
      statement = squeezed;
    }
    text = statement;
  }
  WriteOutput(as, as.files.errorFile, text + "\r\n");
}

// Takes one line through reading, counting, copying and assembling to the listing. Lines that are
// skipped, by a false condition or a skipped macro, are still counted and copied, so that line
// numbers and the annotated copy stay complete.
void HandleOneLine(Assembler& as) {
  as.LineError = 0;
  as.ListThisLine = as.ListNesting == as.ListActive;
  if (as.SecondPass && as.opt.ListingOn) {
    as.ListShowsValue = false;
    as.ListCodeOverflow = false;
    // Taken before the statement is assembled, so the listing shows where the line's code begins.
    as.ListAddress = static_cast<Value>(LocationCounter(as));
  }
  if (!ReadLine(as)) {
    // No line is left to show an error found at the end of an insert file.
    if (as.SecondPass && as.LineError != 0) ShowLineError(as);
    return;
  }
  as.report.ConcernedName.clear();
  as.MacroDirectiveSeen = false;
  SkipBlanks(as);
  // A line beginning with "^" is dropped before it is counted or copied. The annotated copy
  // therefore differs from the file read, which the changed flag records.
  if (CurrentCharAt(as) == '^') {
    if (as.InsertActive) {
      as.InsertChanged = true;
    } else {
      as.SourceChanged = true;
    }
    return;
  }
  ++as.LineNumber;
  as.LineCodeCount = 0;
  as.LabelOnLine = false;
  // Lines of a macro expansion stand in no file, so they are not copied.
  if (as.SecondPass && !as.LineFromMacro) CopyToAnnotated(as);

  if (as.Processing) {
    // While a definition is skipped, nothing but .ENDMACRO is looked for.
    if (as.macro.SkipMacroDefinition) {
      if (MatchChar(as, '.') && ScanName(as) && as.NameBuffer == "ENDMACRO") {
        as.macro.SkipMacroDefinition = false;
      }
    } else if (as.Assembling) {
      if (!as.LineFromMacro && as.FileLine.size() > kLineMax - 2 &&
          LineCutInStatement(as.FileLine)) {
        // The scan position goes to the end of the line for the error and then back to the start,
        // so that the part that was read is still assembled.
        as.ScanPos = as.LineEnd - 1;
        ReportError(as, 11);
        as.ScanPos = 1;
        SkipBlanks(as);
      }
      if (as.macro.InMacroDefinition) {
        if (MatchChar(as, '.')) {
          DispatchDirective(as, false);
          if (as.MacroDirectiveSeen) ExpectEnd(as, 46);
        }
        // A line in which no macro directive was seen belongs to the body; the directives
        // themselves are not stored.
        if (!as.MacroDirectiveSeen) StoreMacroLine(as);
      } else {
        if (!AtStatementEnd(as)) AssembleStatement(as);
        // ErrorFileActive is set in pass 2 only, so no line is copied twice.
        if (as.opt.AsmCopyOn && !as.MacroDirectiveSeen && as.ErrorFileActive && as.ListThisLine) {
          CopyToAsc(as);
        }
      }
    } else {
      // In a false branch only the three condition directives are acted on. A nested .IF must be
      // seen too, or its .ENDIF would close the outer one.
      SkipBlanks(as);
      as.ListThisLine = as.ListIfResult;
      if (MatchChar(as, '.') && ScanName(as)) {
        if (as.NameBuffer == "IF") {
          SkipBlanks(as);
          DirectiveIf(as);
        } else if (as.NameBuffer == "ELSE") {
          DirectiveElse(as);
        } else if (as.NameBuffer == "ENDIF") {
          DirectiveEndif(as);
        }
      }
    }
  }
  // ListLine writes the listing and shows an error: without either it has nothing to do.
  if (as.SecondPass && (as.LineError > 0 || (as.ListThisLine && as.opt.ListingOn))) ListLine(as);
}

// A name held after the labels: a macro call, a system call or a mnemonic.
void AssembleOperation(Assembler& as) {
  // Also set after a reported error, so that the name is not tried as an instruction as well.
  bool isCall = false;
  if (as.macro.MacroDefinitionCount > 0 && !as.macro.InMacroDefinition) {
    LookupSymbol(as);
    Symbol* s = as.symbols.CurrentSymbol;
    if (!as.symbols.SymbolMissing && (s->flags & 0x02) && !(s->flags & SYM_SET)) {
      const uint16_t word = static_cast<uint16_t>(s->value);
      if (word & 0x0001) {
        ReportError(as, 56);
        isCall = true;
      } else if (word & 0x0010) {
        // With both bits set nothing is reported and isCall stays false: the name is assembled as
        // an instruction.
        if (!(word & 0x0020)) {
          ReportError(as, 57);
          isCall = true;
        }
      } else if (as.macro.MacroLevel >= 10) {
        // Calls are made at levels 0 to 9, so a macro that calls itself without end stops here
        // with an error.
        ReportError(as, 58);
        isCall = true;
      } else {
        const int size = (word >> 8) & 0xFF;
        // Under WordAlign such a system call has to start at an even address: at 0x101 a zero byte
        // is put out and the call begins at 0x102.
        if (KindOf(*s) == KindSyscall && (size == 16 || size == 32) && as.proc.WordAlign &&
            (LocationCounter(as) & 1)) {
          EmitByte(as, 0);
        }
        ExpandMacroCall(as);
        isCall = true;
      }
    }
  }
  if (!isCall) {
    if (!as.proc.ProcessorLoaded) ReportError(as, 106);
    AssembleInstruction(as);
  }
  ExpectEnd(as, 46);
}

}  // namespace

void SetDateTimeTexts(Assembler& as, const DateTime& now) {
  as.YearText = TwoDigits(now.year / 100) + TwoDigits(now.year % 100);
  as.MonthText = TwoDigits(now.month);
  as.DayText = TwoDigits(now.day);
  as.HourText = TwoDigits(now.hour);
  as.MinuteText = TwoDigits(now.minute);
  as.SecondText = TwoDigits(now.second);
  // Packs two decimal digits into one byte: 96 gives 9 * 16 + 6 = 0x96. A run on 22 November 1996
  // thus has the SysDate 0x19961122.
  auto packed = [](int n) { return static_cast<uint32_t>((n / 10 % 10) * 16 + n % 10); };
  as.SysDate = static_cast<Value>(packed(now.year / 100) << 24 | packed(now.year % 100) << 16 |
                                  packed(now.month) << 8 | packed(now.day));
  as.SysTime =
      static_cast<Value>(packed(now.hour) << 16 | packed(now.minute) << 8 | packed(now.second));
  as.StartTime = SecondsSinceMidnight();
}

// SecondPass must be set before the call, since it decides here what is written and which values
// are cleared.
void InitPass(Assembler& as) {
  as.IfCount = as.ElseCount = as.EndifCount = 0;
  as.EndSeen = false;
  as.ErrorCount = 0;
  as.LineNumber = 0;
  as.LocalBlock = 0;
  as.Processing = true;
  as.Radix = 10;
  as.ProgressCountdown = 100;
  as.LinesOnPage = 0;
  as.InsertCount = as.RefCount = 0;
  as.symbols.LoadingRefFile = false;
  ResetObjectWriter(as.object);
  as.LeadingZeros = true;
  ResetLocationState(as);
  ResetProcessorValues(as);
  // The module header carries the title as pass 1 left it.
  if (as.SecondPass) WriteObjectRecord(as, ObjBegin);
  SetLine(as, kBanner);
  as.TitleText = std::string(29, ' ');
  as.ChapterText = std::string(29, ' ');
  as.InsertActive = false;
  as.Assembling = true;
  as.CondDepth = 0;
  // The bottom entry stands for the source outside any .IF, which is always assembled.
  as.CondStack[0] = true;
  as.ListNesting = as.ListActive = 0;
  as.ListIfResult = false;
  as.ErrorFileActive = as.opt.ErrorFileOn && as.SecondPass;
  ResetMacroPass(as);
  as.ConsoleAtLineStart = true;
  if (!as.SecondPass) {
    WriteConsoleText(as, std::string("\n") + kBanner + "\n");
    if (as.opt.ListingOn) {
      WriteListing(as, std::string(kBanner) + "\r\n");
      CountListingLine(as);
    }
    // Starting values beyond both ends, so that any address met narrows them. They are set for
    // pass 1 only; pass 2 keeps the range found.
    as.LowAddress = 0xFFFFFFFF;
    as.HighAddress = 0;
  } else {
    as.StartGiven = false;
    as.StartAddress = 0;
  }
}

// `held` says that NameBuffer has a name not yet used. In "A: B: X = 5" the loop defines A and B
// and leaves with X held, which the assignment below then takes.
void AssembleStatement(Assembler& as) {
  bool held = ScanName(as) > 0;
  while (held) {
    if (MatchChar(as, ':')) {
      EnterSymbol(as);
      DefineSymbol(as, 1);
      SkipBlanks(as);
      held = ScanName(as) > 0;
      // Only an ordinary label moves LocalBlock on; a local one does not, so the local names
      // behind it stay in the same block.
      ++as.LocalBlock;
    } else if (MatchChar(as, '$')) {
      if (MatchChar(as, ':')) {
        MakeLocalName(as);
        EnterSymbol(as);
        DefineSymbol(as, 1);
        SkipBlanks(as);
        held = ScanName(as) > 0;
      } else {
        // NAME$ = value assigns a local name; anything else is no statement.
        SkipBlanks(as);
        // The "=" is only looked at, not taken, because the assignment code below has to match it
        // itself.
        if (CurrentCharAt(as) != '=') {
          ReportError(as, 12);
          return;
        }
        MakeLocalName(as);
        break;
      }
    } else {
      break;
    }
  }
  if (held) {
    SkipBlanks(as);
    if (!MatchChar(as, '=')) {
      AssembleOperation(as);
      return;
    }
    // The right side is evaluated before the name is entered: in X = X+1 it
    // reads the old value.
    const int kind = MatchChar(as, '=') ? 0x80 : 0;
    SkipBlanks(as);
    // The expression may scan names into the same buffer: without this copy X = Y+1 could end up
    // defining Y.
    const NameText name = as.NameBuffer;
    EvaluateExpression(as, 32, 0x1C);
    as.ListShowsValue = true;
    as.NameBuffer = name;
    EnterSymbol(as);
    DefineSymbol(as, kind);
    ExpectEnd(as, 46);
  } else if (MatchChar(as, '.')) {
    DispatchDirective(as, true);
    ExpectEnd(as, 46);
  } else {
    // Nothing but labels, if those, stood on the line, so anything left over is an error.
    ExpectEnd(as, 10);
  }
}

void RunPasses(Assembler& as) {
  for (;;) {
    // Flipped at the start of each turn, so it has to be true on entry: it becomes false for pass
    // 1 and true for pass 2, after which the loop ends.
    as.SecondPass = !as.SecondPass;
    InitPass(as);
    WriteConsoleText(as, std::string("\n") + (as.SecondPass ? "2nd" : "1st") + " pass" +
                             FreeMemoryText() + "\n");
    // The end of the source does not end the pass while a macro is still expanding or an insert
    // has lines left.
    while (!AtEndOfFile(as.files.source) || as.macro.MacroExpanding ||
           (as.InsertActive && !AtEndOfFile(as.files.insert))) {
      HandleOneLine(as);
    }
    // An insert named on the last line of the source ends here, so that both
    // passes see the same lines and no file stays open.
    if (as.InsertActive) EndInsertFile(as);
    if (!as.EndSeen) {
      // Errors of the closing checks are shown on an empty line of their own,
      // so an .IF left open is marked at the end of the source.
      SetLine(as, "");
      // Cleared so that an error of the last line, already shown, is not shown again here.
      as.LineError = 0;
      EndDirective(as);
      if (as.SecondPass && as.LineError != 0) ShowLineError(as);
    }
    ConsoleLineEnd(as);
    if (as.SecondPass) break;
    if (as.opt.XrefOn && as.opt.ListingOn && as.ListThisLine) {
      // The table follows the last line: its entry carries the next number.
      // LineNumber starts again at 0 in pass 2.
      ++as.LineNumber;
      TocEntry(as, " ");
      WriteListing(as, "Cross reference table");
      FinishTocEntry(as);
    }
    // Has to wait for the end of pass 1, when it is known which of these symbols were used.
    if (!as.opt.KeepRefSymbols) RemoveUnusedRefSymbols(as);
    // Pass 1 knew each macro only from its definition on. Without this, pass 2 would know them all
    // from the first line and could expand a call that pass 1 did not.
    if (as.macro.MacroDefinitionCount > 0) MarkMacrosUndefined(as);
    as.FileLine = {};  // the source is read again from its start
    if (!RewindInputFile(as.files.source)) {
      FailIo(as, "Read error: " + as.files.source.name, as.files.source.error);
    }
  }
  WriteObjectRecord(as, ObjEnd);
  WriteConsoleText(as, "\a");
  if (as.opt.ListingOn) ListingLineEnd(as);
  ShowStatistic(as, "Macro def./calls/level: ", as.macro.MacroDefinitionCount,
                as.macro.MacroCallCount, as.macro.MacroFrameCount);
  ShowStatistic(as, ".IF/.ELSE/.ENDIF:       ", as.IfCount, as.ElseCount, as.EndifCount);
  ShowStatistic(as, ".INS/.REF/Binary size:  ", as.InsertCount, as.RefCount, as.BinarySize);
  ShowStatistic(as, "Lines/Symbols/Errors:   ", static_cast<uint32_t>(as.LineNumber),
                as.symbols.SymbolCount, as.ErrorCount);
  // A run over midnight gives a negative difference: from 86390 to 10 is -86380, and adding a day
  // makes it 20 seconds.
  int32_t elapsed = SecondsSinceMidnight() - as.StartTime;
  while (elapsed < 0) elapsed += 86400;
  // Keeps the division below from dividing by zero in a run shorter than a second.
  if (elapsed == 0) elapsed = 1;
  // LineNumber counts one pass, but each line was read twice; hence 2 * 60: 3000 lines in 6
  // seconds give 60000 lines/min.
  WriteConsoleText(as, std::to_string(as.LineNumber * 120 / elapsed) + " lines/min\n");
  // Must follow the statistics, because it starts LineNumber again at 0 and may turn ListingOn on.
  if (as.opt.XrefOn) WriteCrossReference(as);
  if (as.opt.SymbolFileOn) WriteSymbolFile(as);
  // Set last, so that a run left early by an exception does not count as completed.
  as.RunCompleted = true;
}
