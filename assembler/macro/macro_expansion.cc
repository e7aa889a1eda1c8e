// Macro calls and their expansion: the call frame, the body lines, and the
// directives used inside expansions (.EXITMACRO, .VARMACRO) and
// .LAYOUTMACRO.
#include <cstring>
#include <string>

#include "assembler/expr/expression.h"
#include "assembler/io/errors.h"
#include "assembler/macro/macro.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

namespace {

// The frame of a level (1-based), made with the levels below it when the
// level is reached for the first time.
MacroFrame& FrameAt(MacroState& m, int level) {
  // Frames are kept for reuse by later calls at the same level. Both the next links and
  // CurrentFrame point into the container, so adding a frame must not move the others.
  while (static_cast<int>(m.frames.size()) < level) {
    m.frames.emplace_back();
    if (m.frames.size() > 1) m.frames[m.frames.size() - 2].next = &m.frames.back();
  }
  m.MacroFrameCount = std::max<uint32_t>(m.MacroFrameCount, static_cast<uint32_t>(m.frames.size()));
  return m.frames[static_cast<size_t>(level - 1)];
}

// Appends one parameter text to the frame; the 128th byte is fatal.
void PutParameter(Assembler& as, MacroFrame& f, int& used, int i, std::string_view text) {
  // The texts of all parameters share one buffer that is filled from index 1. After "W" for
  // parameter 0 (start 1, length 1), "D0" gets start 2 and length 2, and used becomes 3.
  if (used + static_cast<int>(text.size()) > kFrameText) ReportError(as, 114);
  f.start[i] = static_cast<uint8_t>(used + 1);
  f.length[i] = static_cast<uint8_t>(text.size());
  for (char c : text) f.text[static_cast<size_t>(++used)] = static_cast<unsigned char>(c);
}

// The result is a view into the descriptor's block and holds only while that block is unchanged;
// PutParameter copies it at once.
std::string_view DefaultText(const MacroDescriptor& d, int i) {
  if (d.defaultLength[i] == 0) return {};
  const char* base = reinterpret_cast<const char*>(d.bodyText.data());
  return std::string_view(base + d.defaultStart[i], d.defaultLength[i]);
}

// A parameter written between "<" and ">": ">>" stands for ">".
std::string BracketedParameter(Assembler& as) {
  // Expects ScanPos on the "<". Commas and blanks lose their meaning up to the closing ">", so
  // "<A>>B,C>" gives the single text "A>B,C". A statement that ends first is error 60, and the
  // text read so far is returned.
  std::string text;
  ++as.ScanPos;
  for (;;) {
    if (AtStatementEnd(as)) {
      ReportError(as, 60);
      return text;
    }
    unsigned char c = CurrentCharAt(as);
    ++as.ScanPos;
    if (c == '>') {
      if (CurrentCharAt(as) != '>') return text;
      ++as.ScanPos;
    }
    text += static_cast<char>(c);
  }
}

// The call's parameters from ScanPos into the frame.
void CollectParameters(Assembler& as, MacroFrame& f, const MacroDescriptor& d,
                       bool blankAfterName) {
  int used = 0;
  // Parameter 0 is taken only from a "." directly behind the name. After a blank, a leading "."
  // belongs to parameter 1.
  if (!blankAfterName && CurrentCharAt(as) == '.') {
    ++as.ScanPos;
    std::string text;
    while (!IsBlank(as) && !AtStatementEnd(as)) {
      text += static_cast<char>(CurrentCharAt(as));
      ++as.ScanPos;
    }
    PutParameter(as, f, used, 0, text);
    f.given |= 1;
  } else {
    PutParameter(as, f, used, 0, DefaultText(d, 0));
  }
  // Each slot is filled, whether written or not, so that a body line finds either the call's text
  // or the default. At the statement's end ScanPos no longer moves and the remaining slots take
  // their defaults.
  for (int i = 1; i < kMacroParams; ++i) {
    SkipBlanks(as);
    if (IsComma(as) || AtStatementEnd(as)) {
      if (IsComma(as)) ++as.ScanPos;
      PutParameter(as, f, used, i, DefaultText(d, i));
      continue;
    }
    std::string text;
    if (CurrentCharAt(as) == '<') {
      text = BracketedParameter(as);
    } else {
      while (!IsComma(as) && !AtStatementEnd(as)) {
        text += static_cast<char>(CurrentCharAt(as));
        ++as.ScanPos;
      }
      text.erase(text.find_last_not_of(" \t") + 1);
    }
    PutParameter(as, f, used, i, text);
    SkipBlanks(as);
    MatchChar(as, ',');
    // Marks a parameter as written in the call, even when it is "<>". For "A,,C" the bits of 1 and
    // 3 are set, giving 2 + 8 = 10. The quoted form "%n" yields an empty text when the bit is
    // clear, even if a default exists.
    f.given = static_cast<uint16_t>(f.given | (1 << i));
  }
  SkipBlanks(as);
  if (!AtStatementEnd(as)) ReportError(as, 55);
}

}  // namespace

void ResetMacroPass(Assembler& as) {
  MacroState& m = as.macro;
  m.InMacroDefinition = false;
  m.SkipMacroDefinition = false;
  m.MacroExpanding = false;
  m.MacroLevel = 0;
  m.MacroCallCount = 0;
  // Numbering starts again in each pass, so the same sequence of calls generates the same local
  // names in both.
  m.LocalNameCounter = 0;
  m.MacroReadPos = 0;
  m.CurrentDescriptor = nullptr;
  m.CurrentMacro = nullptr;
  m.CurrentFrame = nullptr;
  for (std::string& v : m.MacroVariables) v.clear();
  // The .LAYOUTMACRO options go back to off here, so each pass has to meet the directives again.
  m.ListExpansion = m.ExpansionErrorsOnly = m.StoreComments = false;
  m.CompressExpansion = m.ReplaceInstructions = false;
  m.DefiningSymbol = nullptr;
  m.DefiningDescriptor = nullptr;
  m.StoredLength = 0;
}

void ExpandMacroCall(Assembler& as) {
  MacroState& m = as.macro;
  Symbol* s = as.symbols.CurrentSymbol;
  MacroDescriptor& d = *s->body;
  if (as.SecondPass && as.opt.XrefOn) WriteXrefRecord(as);
  // A nested call saves where its caller goes on. This must happen before MacroLevel and the
  // current pointers change; NextMacroLine reads it back when the inner level ends.
  if (m.MacroLevel > 0) {
    MacroFrame& caller = FrameAt(m, m.MacroLevel);
    caller.callerReadPos = m.MacroReadPos;
    caller.callerDescriptor = m.CurrentDescriptor;
    caller.callerSymbol = m.CurrentMacro;
  }

  // Where the call's name begins, and whether a blank follows it.
  int nameEnd = as.ScanPos;
  while (nameEnd > 1 && IsBlankChar(CharAt(as, nameEnd - 1))) --nameEnd;
  // ScanPos is already behind the blanks, so the name's end is found by walking back over them.
  // CollectParameters needs to know whether there were any to recognise parameter 0.
  const bool blankAfterName = nameEnd != as.ScanPos;
  int nameStart = nameEnd;
  while (nameStart > 1 && IsNameChar(UpcaseTable[CharAt(as, nameStart - 1)])) --nameStart;

  ++m.MacroLevel;
  m.CurrentMacro = s;
  m.CurrentDescriptor = &d;
  MacroFrame& f = FrameAt(m, m.MacroLevel);
  m.CurrentFrame = &f;
  // Each call takes fresh numbers: with the counter at 5, two local names get 5 and 6, and the
  // counter moves to 7. LocalName turns them into "M_5$" and "M_6$".
  for (int i = 1; i <= kMacroLocals; ++i) {
    if (d.localLength[i] > 0) d.localNumber[i] = m.LocalNameCounter++;
  }
  // The frame may still hold the texts of an earlier call at this level, so it is wiped before the
  // parameters are collected.
  std::fill(std::begin(f.start), std::end(f.start), uint8_t{0});
  std::fill(std::begin(f.length), std::end(f.length), uint8_t{0});
  f.given = 0;
  f.text.fill(' ');
  // .EXITMACRO goes back to this conditional and listing state when it leaves in the middle of the
  // body.
  f.condDepth = as.CondDepth;
  f.listNesting = as.ListNesting;
  f.listActive = as.ListActive;
  CollectParameters(as, f, d, blankAfterName);

  m.MacroExpanding = true;
  s->value |= MAC_ACTIVE;
  ++d.callCount;
  ++m.MacroCallCount;
  // Reading starts behind the defaults and local names that lie at the front of the block.
  m.MacroReadPos = d.bodyStart;

  // The call line as listed: "; MACRO " and the call with LIST, otherwise
  // only what follows the operands; a bare call is not listed at all. A
  // call with an error keeps its text so that the marker points into it.
  int operandEnd = as.ScanPos;
  if (!AtStatementEnd(as)) {
    SkipToStatementEnd(as);
    operandEnd = as.ScanPos;
  }
  if (as.LineError != 0) {
    // A faulty call is shown as it was written, under its error marker.
    as.ScanPos = operandEnd;
    return;
  }
  const std::string line = LineText(as);
  const std::string head = line.substr(0, static_cast<size_t>(nameStart - 1));
  std::string rewritten;
  if (m.ListExpansion) {
    rewritten = head + "; MACRO " + line.substr(static_cast<size_t>(nameStart - 1));
  } else {
    // The operands and the name are cut out and only the text before and behind them stays. The
    // min keeps the offset within the line, since substr throws on a start beyond the end.
    rewritten = head + line.substr(std::min(line.size(), static_cast<size_t>(operandEnd - 1)));
    // This test reads the call line as written, so it has to come before SetLine replaces it.
    if (CharAt(as, operandEnd) == '\r' && !as.LabelOnLine) as.ListThisLine = false;
  }
  SetLine(as, rewritten);
  // The scan goes on where the name stood, which now holds the "; MACRO " text or whatever
  // followed the operands.
  as.ScanPos = nameStart;
}

bool NextMacroLine(Assembler& as) {
  MacroState& m = as.macro;
  // A loop, because a call on the last line of a body leaves its caller at its end too; several
  // levels can then close before a line is found.
  while (m.MacroExpanding && m.MacroReadPos >= m.CurrentDescriptor->bodyLength) {
    m.CurrentMacro->value &= ~static_cast<Value>(MAC_ACTIVE);
    if (--m.MacroLevel == 0) {
      m.MacroExpanding = false;
      m.CurrentMacro = nullptr;
      m.CurrentDescriptor = nullptr;
      m.CurrentFrame = nullptr;
      return false;
    }
    // The level has already been lowered, so this is the caller's frame, holding what
    // ExpandMacroCall saved in it.
    MacroFrame& f = FrameAt(m, m.MacroLevel);
    m.CurrentFrame = &f;
    m.CurrentDescriptor = f.callerDescriptor;
    m.CurrentMacro = f.callerSymbol;
    m.MacroReadPos = f.callerReadPos;
  }
  if (!m.MacroExpanding) return false;
  const MacroDescriptor& d = *m.CurrentDescriptor;
  // The line up to its CR (or the body's end) goes to the line buffer as it
  // stands in the body.
  const char* body = reinterpret_cast<const char*>(d.bodyText.data());
  const size_t start = m.MacroReadPos, end = d.bodyLength;
  const void* cr = std::memchr(body + start, '\r', end - start);
  // With the read position at 3 and the CR at offset 10, the line is the 7 bytes from 3 to 9 and
  // the next one starts at 11. Without a CR the rest of the body is the line.
  const size_t stop = cr ? static_cast<size_t>(static_cast<const char*>(cr) - body) : end;
  m.MacroReadPos = static_cast<decltype(m.MacroReadPos)>(cr ? stop + 1 : end);
  SetLine(as, std::string_view(body + start, stop - start));
  return true;
}

void DirectiveExitmacro(Assembler& as) {
  MacroState& m = as.macro;
  if (!m.MacroExpanding) return ReportError(as, 53);
  // The level is not closed here. Moving the read position to the end makes the next NextMacroLine
  // close it and return to the caller.
  m.MacroReadPos = m.CurrentDescriptor->bodyLength;
  const MacroFrame& f = FrameAt(m, m.MacroLevel);
  as.CondDepth = f.condDepth;
  as.ListNesting = f.listNesting;
  as.ListActive = f.listActive;
  // Conditionals opened inside the expansion are dropped with the depth, so the assembling state
  // has to be taken again from the stack entry of the restored depth.
  as.Assembling = as.CondStack[as.CondDepth];
  as.ListThisLine = false;
}

void DirectiveVarmacro(Assembler& as) {
  MacroState& m = as.macro;
  if (!m.MacroExpanding) return ReportError(as, 53);
  as.ListShowsValue = true;
  if (!EvaluateExpression(as, 4, 0x15)) return;
  if (as.ExprValue < 0 || as.ExprValue >= kMacroVariables) return ReportError(as, 5);
  std::string& variable = m.MacroVariables[static_cast<size_t>(as.ExprValue)];
  // Cleared before the comma is looked for, so a directive with only a number leaves the variable
  // empty.
  variable.clear();
  SkipBlanks(as);
  if (!MatchChar(as, ',')) return;
  while (!IsBlank(as) && !AtStatementEnd(as)) {
    // Characters beyond kVariableMax are dropped without an error, but still scanned so that
    // ScanPos ends behind the text.
    if (variable.size() < kVariableMax) variable += static_cast<char>(CurrentCharAt(as));
    ++as.ScanPos;
  }
}

void DirectiveLayoutmacro(Assembler& as) {
  MacroState& m = as.macro;
  // Options take effect as they are read; those before a faulty one stay set. Apart from REPLACE
  // they can only be switched on here.
  do {
    if (ScanName(as) == 0) return ReportError(as, 22);
    const NameText option = as.NameBuffer;
    if (option == "LIST") {
      m.ListExpansion = true;
    } else if (option == "ERROR") {
      m.ExpansionErrorsOnly = true;
    } else if (option == "COMMENT") {
      m.StoreComments = true;
    } else if (option == "COMPRESS") {
      m.CompressExpansion = true;
    } else if (option == "REPLACE") {
      if (!IsBlank(as)) return ReportError(as, 45);
      SkipBlanks(as);
      ScanName(as);
      if (as.NameBuffer == "TRUE") {
        // .MACRO and .SYSCALL copy this setting into the symbol's value, so it acts on definitions
        // that follow and not on those already made.
        m.ReplaceInstructions = true;
      } else if (as.NameBuffer == "FALSE") {
        m.ReplaceInstructions = false;
      } else {
        return ReportError(as, 22);
      }
    } else {
      return ReportError(as, 22);
    }
  } while (SkipComma(as));
}
