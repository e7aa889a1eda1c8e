// Macro definitions: .MACRO, .LOCALMACRO, the stored body lines,
// .ENDMACRO and .SYSCALL.
#include <string>

#include "assembler/io/errors.h"
#include "assembler/macro/macro.h"
#include "assembler/object/code_bytes.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"

namespace {

// The symbol's value doubles as the macro's state word. Only its low 16 bits are looked at here.
uint16_t StateWord(const Symbol& s) {
  return static_cast<uint16_t>(s.value);
}
void SetStateBits(Symbol& s, uint16_t bits) {
  s.value |= bits;
}
// The cast comes before the complement so that the mask is as wide as the value and leaves the
// other bits standing.
void ClearStateBits(Symbol& s, uint16_t bits) {
  s.value &= ~static_cast<Value>(bits);
}

// Appends bytes to the body being defined. Pass 1 collects them in the
// scratch buffer; pass 2 writes them again into the block pass 1 made, which
// must not overflow.
void AppendBody(Assembler& as, std::string_view bytes) {
  MacroState& m = as.macro;
  std::vector<unsigned char>& target =
      as.SecondPass ? m.DefiningDescriptor->bodyText : m.MacroScratch;
  // In pass 2 the target is the block cut in pass 1, so its size is the tighter bound. The check
  // stands before the loop so that a text that does not fit is reported before a byte of it is
  // stored.
  const int limit = std::min<int>(kMacroStorage, static_cast<int>(target.size()));
  if (m.StoredLength + static_cast<int>(bytes.size()) > limit) ReportError(as, 114);
  for (char c : bytes)
    target[static_cast<size_t>(m.StoredLength++)] = static_cast<unsigned char>(c);
}

// Starts the definition refused at this line: it is skipped to .ENDMACRO.
void RefuseDefinition(Assembler& as, int error) {
  ReportError(as, error);
  as.macro.SkipMacroDefinition = true;
}

// The address goes into the symbol and later into call frames, so the container must not move its
// elements when it grows.
MacroDescriptor* NewDescriptor(Assembler& as) {
  as.macro.descriptors.emplace_back();
  ++as.macro.MacroDefinitionCount;
  return &as.macro.descriptors.back();
}

}  // namespace

void DirectiveMacro(Assembler& as) {
  MacroState& m = as.macro;
  if (m.InMacroDefinition) return RefuseDefinition(as, 51);
  if (ScanName(as) == 0) return RefuseDefinition(as, 52);
  EnterSymbol(as);
  Symbol* s = as.symbols.CurrentSymbol;
  // In pass 1 any existing symbol of this name makes the definition a duplicate. The flag stays on
  // the symbol, so pass 2 refuses every definition of the name, the first one included.
  if ((!as.SecondPass && !as.symbols.SymbolMissing) || (s->flags & SYM_MULTIPLE)) {
    s->flags |= SYM_MULTIPLE;
    return RefuseDefinition(as, 50);
  }
  MacroDescriptor* d = nullptr;
  if (as.SecondPass) {
    // The re-definition of pass 1: the same bytes go into the same block.
    if (KindOf(*s) != KindMacro || s->body == nullptr) ReportError(as, 110);
    s->flags &= static_cast<uint8_t>(~SYM_SET);
    d = s->body;
  } else {
    s->flags |= KindMacro | SYM_DEFINED;
    d = NewDescriptor(as);
    s->body = d;
    if (m.MacroScratch.empty()) m.MacroScratch.resize(kMacroStorage);
  }
  m.InMacroDefinition = true;
  m.DefiningSymbol = s;
  m.DefiningDescriptor = d;
  m.StoredLength = 0;
  // Assigning the whole word also drops the state bits left by pass 1. Otherwise MAC_LOCALS_CLOSED
  // would still be set and .LOCALMACRO would be refused in pass 2.
  s->value = MAC_OPEN | (m.ReplaceInstructions ? MAC_REPLACE : 0);
  // The block is taken out before the descriptor is reset and put back afterwards, because its
  // size is the limit AppendBody checks in pass 2. The reset clears the default and local tables
  // and the call count of the previous pass.
  std::vector<unsigned char> block = std::move(d->bodyText);
  *d = MacroDescriptor{};
  d->bodyText = std::move(block);

  // ".default0" directly behind the name; commas do not end it.
  if (MatchChar(as, '.')) {
    std::string text;
    while (!IsBlank(as) && !IsComma(as) && !AtStatementEnd(as)) {
      text += static_cast<char>(CurrentCharAt(as));
      ++as.ScanPos;
    }
    // No start is recorded for parameter 0: its text is the first thing stored and so lies at
    // offset 0.
    d->defaultLength[0] = static_cast<uint8_t>(text.size());
    AppendBody(as, text);
    SkipBlanks(as);
  }
  for (int i = 1; IsComma(as); ++i) {
    if (i >= kMacroParams) {
      ReportError(as, 55);
      break;
    }
    ++as.ScanPos;
    SkipBlanks(as);
    std::string text;
    while (!IsComma(as) && !AtStatementEnd(as)) {
      text += static_cast<char>(CurrentCharAt(as));
      ++as.ScanPos;
    }
    // For a text of blanks only the search gives npos, and npos + 1 is 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(" \t") + 1);
    d->defaultStart[i] = static_cast<uint16_t>(m.StoredLength);
    d->defaultLength[i] = static_cast<uint8_t>(text.size());
    AppendBody(as, text);
    SkipBlanks(as);
  }
  // The defaults lie in front of the body lines in the same block. With "M.L,D0" the "L" is at
  // offset 0, "D0" at offset 1, and the body starts at 3.
  d->bodyStart = static_cast<uint16_t>(m.StoredLength);
}

void DirectiveLocalmacro(Assembler& as) {
  MacroState& m = as.macro;
  if (!m.InMacroDefinition) return ReportError(as, 53);
  Symbol& s = *m.DefiningSymbol;
  MacroDescriptor& d = *m.DefiningDescriptor;
  // A stored length beyond bodyStart means a body line has been stored already. Local names must
  // lie in front of the body, so from then on they are refused, as they are after a first
  // .LOCALMACRO.
  if (m.StoredLength != d.bodyStart) SetStateBits(s, MAC_LOCALS_CLOSED);
  if (StateWord(s) & MAC_LOCALS_CLOSED) return ReportError(as, 54);
  for (int i = 1; ScanName(as) > 0; ++i) {
    if (i > kMacroLocals) {
      ReportError(as, 55);
      break;
    }
    d.localStart[i] = static_cast<uint16_t>(m.StoredLength);
    d.localLength[i] = static_cast<uint8_t>(as.NameBuffer.size());
    AppendBody(as, as.NameBuffer);
    if (!SkipComma(as)) break;
  }
  // The names just stored belong to the header, so the start of the body moves behind them.
  d.bodyStart = static_cast<uint16_t>(m.StoredLength);
  SetStateBits(s, MAC_LOCALS_CLOSED);
}

void StoreMacroLine(Assembler& as) {
  std::string text = LineText(as);
  if (!as.macro.StoreComments) {
    // A line that is empty or begins with a comment is left out of the body.
    if (IsStatementEndChar(CharAt(as, 1))) return;
    FindCommentStart(as);
    // CommentPos counts from 1, so a comment at position 9 leaves the 8 characters before it.
    text.resize(static_cast<size_t>(std::max(0, as.CommentPos - 1)));
    size_t last = text.find_last_not_of(" \t");
    if (last == std::string::npos) return;
    text.erase(last + 1);
  }
  // The CR is the separator NextMacroLine looks for when it cuts the body into lines again.
  AppendBody(as, text + '\r');
}

void DirectiveEndmacro(Assembler& as) {
  MacroState& m = as.macro;
  if (!m.InMacroDefinition) return ReportError(as, 53);
  Symbol& s = *m.DefiningSymbol;
  MacroDescriptor& d = *m.DefiningDescriptor;
  ClearStateBits(s, MAC_OPEN);
  SetStateBits(s, MAC_COMPLETE);
  // This is the end offset within the block, counted from its start and not from bodyStart, so it
  // includes defaults and local names.
  d.bodyLength = static_cast<uint16_t>(m.StoredLength);
  m.InMacroDefinition = false;
  if (!as.SecondPass) {
    // A block of its own, the length rounded up to a multiple of 8.
    d.bodyText.assign(m.MacroScratch.begin(), m.MacroScratch.begin() + m.StoredLength);
    // 13 stored bytes give (13 + 7) & ~7 = 16. The padding lies behind bodyLength and is not read
    // as body text.
    d.bodyText.resize(static_cast<size_t>((m.StoredLength + 7) & ~7));
  }
  m.DefiningSymbol = nullptr;
  m.DefiningDescriptor = nullptr;
}

void DirectiveSyscall(Assembler& as) {
  const int size = ParseSizeSuffix(as);
  if (size == 0) return ReportError(as, 22);
  RequireBlank(as);
  if (ScanName(as) == 0) return ReportError(as, 22);
  EnterSymbol(as);
  Symbol* s = as.symbols.CurrentSymbol;
  if ((s->flags & SYM_MULTIPLE) || (!as.SecondPass && !as.symbols.SymbolMissing)) {
    s->flags |= SYM_MULTIPLE;
    return ReportError(as, 50);
  }
  // The body made in pass 1 is complete and stays as it is; pass 2 only checks the kind of the
  // symbol.
  if (as.SecondPass) {
    if (KindOf(*s) != KindSyscall) ReportError(as, 110);
    s->flags &= static_cast<uint8_t>(~SYM_SET);
    return;
  }
  const int width = 8 * size;
  s->flags |= KindSyscall | SYM_DEFINED;
  MacroDescriptor* d = NewDescriptor(as);
  // One data statement of the width: the name followed by parameter 1.
  std::string body = "\t." + std::to_string(width) + "\t" + as.NameBuffer.str() + "%1\r";
  d->bodyText.assign(body.begin(), body.end());
  d->bodyLength = static_cast<uint16_t>(body.size());
  s->body = d;
  // The width is kept above the low eight bits: size 2 gives 16 * 256 = 4096.
  s->value = width * 256 | (as.macro.ReplaceInstructions ? MAC_REPLACE : 0);
}
