// Substitution in macro lines: parameters, macro variables, the call
// counters, local names, the text functions and ".IF text=text".
//
// Replacements of parameters, variables, COPY, LENGTH and POS are scanned
// again, so a parameter text may itself hold references. A text that refers
// back to itself would be rescanned without end; every rescanning
// replacement therefore spends one unit of a per-line budget, and a line
// that spends it all is stopped with error 60, the rest left as written.
// While it is worked on the line may grow to kSubstitutionWorkMax
// characters; the result is cut to 125 characters, with error 60 when
// anything is lost, so the line always ends with its CR LF.
#include <algorithm>
#include <string>

#include "assembler/io/errors.h"
#include "assembler/macro/macro.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

namespace {

constexpr int kLineTextMax = kLineMax - 2;

// Argument forms a text function accepts.
constexpr int kArgReference = 1;   // %n, %Vn, "%n"
constexpr int kArgCopy = 2;        // a nested COPY(...)
constexpr int kArgIdentifier = 4;  // a plain name, taken as written

struct Substitution {
  Assembler& as;
  std::string line;  // the line without its CR LF
  size_t pos = 0;    // 0-based scan position
  int budget = kSubstitutionLimit;
  bool stopped = false;
};

unsigned char At(const Substitution& st, size_t p) {
  return p < st.line.size() ? static_cast<unsigned char>(st.line[p]) : '\r';
}
bool AtEnd(const Substitution& st, size_t p) {
  return IsStatementEndChar(At(st, p));
}
bool IsDecimal(unsigned char c) {
  return c >= '0' && c <= '9';
}

void Error(Substitution& st, int n) {
  st.as.ScanPos = static_cast<int>(std::min<size_t>(st.pos + 1, kLineTextMax));
  ReportError(st.as, n);
}

size_t IdentifierEnd(const Substitution& st, size_t p) {
  while (p < st.line.size() && IsNameChar(UpcaseTable[At(st, p)])) ++p;
  return p;
}

// The identifier folded to capitals and cut to a name's 32 characters.
std::string FoldedName(const Substitution& st, size_t begin, size_t end) {
  std::string name = Upcase(std::string_view(st.line).substr(begin, end - begin));
  if (name.size() > kNameMax) name.resize(kNameMax);
  return name;
}

void Replace(Substitution& st, size_t start, size_t count, std::string_view text) {
  st.line.replace(start, count, text);
  if (st.line.size() > kSubstitutionWorkMax) {
    st.line.resize(kSubstitutionWorkMax);
    Error(st, 60);
    st.stopped = true;
  }
}

// Every replacement that is scanned again spends one unit of the budget.
bool SpendRescan(Substitution& st) {
  if (--st.budget >= 0) return true;
  Error(st, 60);
  st.stopped = true;
  return false;
}

std::string ParameterText(const Assembler& as, int n) {
  const MacroFrame* f = as.macro.CurrentFrame;
  if (f == nullptr || f->length[n] == 0) return {};
  return std::string(reinterpret_cast<const char*>(f->text.data()) + f->start[n], f->length[n]);
}

// A parameter, variable or quoted parameter reference at p: its length in
// the line and the text that replaces it.
bool ReferenceAt(const Substitution& st, size_t p, size_t& length, std::string& text) {
  const Assembler& as = st.as;
  const unsigned char c1 = At(st, p + 1), c2 = At(st, p + 2);
  if (At(st, p) == '%') {
    if (c1 >= '0' && c1 <= '8') {
      length = 2;
      text = ParameterText(as, c1 - '0');
      return true;
    }
    if (c1 == 'V' && IsDecimal(c2)) {
      length = 3;
      text = as.macro.MacroVariables[static_cast<size_t>(c2 - '0')];
      return true;
    }
  } else if (At(st, p) == '"' && c1 == '%' && c2 >= '0' && c2 <= '8' && At(st, p + 3) == '"') {
    const int n = c2 - '0';
    const MacroFrame* f = as.macro.CurrentFrame;
    length = 4;
    text = (f != nullptr && (f->given & (1 << n))) ? ParameterText(as, n) : std::string();
    return true;
  }
  return false;
}

bool Copy(Substitution& st, size_t nameStart, std::string& result);

// One text-function argument at the scan position, substituted in place.
bool Argument(Substitution& st, int forms, std::string& text) {
  size_t length = 0;
  if (ReferenceAt(st, st.pos, length, text)) {
    Replace(st, st.pos, length, text);
    st.pos += text.size();
    return !st.stopped;
  }
  if ((forms & (kArgCopy | kArgIdentifier)) && IsNameStart(UpcaseTable[At(st, st.pos)])) {
    const size_t end = IdentifierEnd(st, st.pos);
    if ((forms & kArgCopy) && FoldedName(st, st.pos, end) == "COPY" && At(st, end) == '(') {
      const size_t start = st.pos;
      if (!Copy(st, start, text)) return false;
      st.pos = start + text.size();
      return true;
    }
    if (forms & kArgIdentifier) {
      text = st.line.substr(st.pos, end - st.pos);
      st.pos = end;
      return true;
    }
  }
  Error(st, 60);
  return false;
}

bool CloseParenthesis(Substitution& st) {
  if (At(st, st.pos) == ')') {
    ++st.pos;
    return true;
  }
  Error(st, 60);
  return false;
}

// A COPY number: decimal numbers and LENGTH(a) joined by "+" and "-".
bool CopyNumber(Substitution& st, long& value) {
  constexpr long kClamp = 1000000;
  value = 0;
  long sign = 1;
  for (;;) {
    while (IsBlankChar(At(st, st.pos))) ++st.pos;
    long term = 0;
    if (IsDecimal(At(st, st.pos))) {
      while (IsDecimal(At(st, st.pos))) {
        term = std::min(kClamp, term * 10 + (At(st, st.pos) - '0'));
        ++st.pos;
      }
    } else if (IsNameStart(UpcaseTable[At(st, st.pos)])) {
      const size_t end = IdentifierEnd(st, st.pos);
      if (FoldedName(st, st.pos, end) != "LENGTH" || At(st, end) != '(') {
        Error(st, 60);
        return false;
      }
      st.pos = end + 1;
      std::string text;
      if (!Argument(st, kArgReference, text) || !CloseParenthesis(st)) return false;
      term = static_cast<long>(text.size());
    } else {
      Error(st, 60);
      return false;
    }
    value = std::clamp(value + sign * term, -kClamp, kClamp);
    if (At(st, st.pos) == '+') {
      sign = 1;
    } else if (At(st, st.pos) == '-') {
      sign = -1;
    } else {
      return true;
    }
    ++st.pos;
  }
}

bool ExpectComma(Substitution& st) {
  if (At(st, st.pos) == ',') {
    ++st.pos;
    return true;
  }
  Error(st, 60);
  return false;
}

// COPY(a,start,count) at nameStart, replaced by its result in place.
bool Copy(Substitution& st, size_t nameStart, std::string& result) {
  st.pos = nameStart + 5;  // behind "COPY("
  std::string text;
  long start = 0, count = 0;
  if (!Argument(st, kArgReference, text) || !ExpectComma(st) || !CopyNumber(st, start) ||
      !ExpectComma(st) || !CopyNumber(st, count) || !CloseParenthesis(st)) {
    return false;
  }
  start = std::max(start, 1L);
  result.clear();
  if (count >= 1 && start <= static_cast<long>(text.size())) {
    result = text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
  }
  Replace(st, nameStart, st.pos - nameStart, result);
  return !st.stopped;
}

bool AllOf(std::string_view text, bool (*test)(unsigned char)) {
  return std::all_of(text.begin(), text.end(),
                     [test](char c) { return test(UpcaseTable[static_cast<unsigned char>(c)]); });
}

const char* TruthText(bool value) {
  return value ? "TRUE" : "FALSE";
}

bool IsTextFunction(std::string_view name) {
  static constexpr std::string_view kNames[] = {"COPY", "LENGTH", "UPCASE", "POS",
                                                "HEX",  "DIGIT",  "LETTER", "EMPTY"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// The function `name` whose "(" stands at openParen. On success the text
// from the name to its ")" is replaced by the result; after an error the
// rest of the function is left as it stands and the scan goes on there.
void ApplyFunction(Substitution& st, size_t nameStart, const std::string& name, size_t openParen) {
  const bool rescanned = name == "COPY" || name == "LENGTH" || name == "POS";
  if (rescanned && !SpendRescan(st)) return;
  std::string result;
  if (name == "COPY") {
    if (Copy(st, nameStart, result)) st.pos = nameStart;
    return;
  }
  st.pos = openParen + 1;
  std::string a, b;
  if (name == "LENGTH") {
    if (!Argument(st, kArgReference, a) || !CloseParenthesis(st)) return;
    result = std::to_string(a.size());
  } else if (name == "POS") {
    const int forms = kArgReference | kArgCopy | kArgIdentifier;
    if (!Argument(st, forms, a)) return;
    while (IsBlankChar(At(st, st.pos))) ++st.pos;
    if (At(st, st.pos) != ',') return Error(st, 22);
    ++st.pos;
    while (IsBlankChar(At(st, st.pos))) ++st.pos;
    if (!Argument(st, forms, b) || !CloseParenthesis(st)) return;
    const size_t found = a.empty() ? std::string::npos : b.find(a);
    result = std::to_string(found == std::string::npos ? 0 : found + 1);
  } else {
    if (!Argument(st, kArgReference | kArgCopy, a) || !CloseParenthesis(st)) return;
    if (name == "UPCASE") {
      result = Upcase(a);
    } else if (name == "HEX") {
      result = TruthText(
          AllOf(a, [](unsigned char c) { return IsDecimal(c) || (c >= 'A' && c <= 'F'); }));
    } else if (name == "DIGIT") {
      result = TruthText(AllOf(a, IsDecimal));
    } else if (name == "LETTER") {
      result = TruthText(AllOf(a, [](unsigned char c) { return c >= 'A' && c <= 'Z'; }));
    } else {
      result = TruthText(a.empty());
    }
  }
  Replace(st, nameStart, st.pos - nameStart, result);
  st.pos = rescanned ? nameStart : nameStart + result.size();
}

// The replacement of a local name of the macro in progress ("M_12$").
bool LocalName(const Assembler& as, std::string_view name, std::string& replacement) {
  const MacroDescriptor* d = as.macro.CurrentDescriptor;
  if (d == nullptr) return false;
  for (int i = 1; i <= kMacroLocals && d->localLength[i] > 0; ++i) {
    std::string_view local(reinterpret_cast<const char*>(d->bodyText.data()) + d->localStart[i],
                           d->localLength[i]);
    if (local == name) {
      replacement = "M_" + std::to_string(d->localNumber[i]) + "$";
      return true;
    }
  }
  return false;
}

void Scan(Substitution& st) {
  Assembler& as = st.as;
  while (!st.stopped) {
    while (IsBlankChar(At(st, st.pos))) ++st.pos;
    if (AtEnd(st, st.pos)) return;
    const unsigned char c = At(st, st.pos);
    size_t length = 0;
    std::string text;
    if (IsNameStart(UpcaseTable[c])) {
      const size_t end = IdentifierEnd(st, st.pos);
      const std::string name = FoldedName(st, st.pos, end);
      if (At(st, end) == '(' && IsTextFunction(name)) {
        ApplyFunction(st, st.pos, name, end);
      } else if (LocalName(as, name, text)) {
        Replace(st, st.pos, end - st.pos, text);
        st.pos += text.size();
      } else {
        st.pos = end;
      }
    } else if ((c == '%' || c == '"') && ReferenceAt(st, st.pos, length, text)) {
      if (!SpendRescan(st)) return;
      Replace(st, st.pos, length, text);
    } else if (c == '%' && At(st, st.pos + 1) == 'M' &&
               (At(st, st.pos + 2) == 'C' || At(st, st.pos + 2) == 'L')) {
      const uint32_t number =
          At(st, st.pos + 2) == 'C'
              ? (as.macro.CurrentDescriptor ? as.macro.CurrentDescriptor->callCount : 0)
              : static_cast<uint32_t>(as.macro.MacroLevel);
      text = std::to_string(number);
      Replace(st, st.pos, 3, text);
      st.pos += text.size();
    } else {
      ++st.pos;
    }
  }
}

// ".IF text1=text2" becomes ".IF TRUE" or ".IF FALSE".
void CompareTexts(std::string& line) {
  size_t p = line.find_first_not_of(" \t");
  if (p == std::string::npos || line[p] != '.') return;
  const size_t nameStart = ++p;
  while (p < line.size() && IsNameChar(UpcaseTable[static_cast<unsigned char>(line[p])])) ++p;
  if (Upcase(std::string_view(line).substr(nameStart, p - nameStart)) != "IF") return;
  while (p < line.size() && IsBlankChar(static_cast<unsigned char>(line[p]))) ++p;
  const size_t first = p;
  size_t equals = first;
  while (equals < line.size() && line[equals] != '=' &&
         !IsStatementEndChar(static_cast<unsigned char>(line[equals]))) {
    ++equals;
  }
  if (equals >= line.size() || line[equals] != '=') return;
  size_t end = equals + 1;
  while (end < line.size() && !IsBlankChar(static_cast<unsigned char>(line[end])) &&
         !IsStatementEndChar(static_cast<unsigned char>(line[end]))) {
    ++end;
  }
  const std::string_view text1 = std::string_view(line).substr(first, equals - first);
  const std::string_view text2 = std::string_view(line).substr(equals + 1, end - equals - 1);
  const bool same = !text1.empty() && text1 == text2;
  line = line.substr(0, first) + TruthText(same);
}

}  // namespace

void SubstituteTextFunctions(Assembler& as) {
  Substitution st{as, LineText(as)};
  Scan(st);
  if (st.line.size() > kLineTextMax) {
    st.pos = kLineTextMax;
    Error(st, 60);
    st.line.resize(kLineTextMax);
  }
  CompareTexts(st.line);
  SetLine(as, st.line);
  as.ScanPos = 1;
}
