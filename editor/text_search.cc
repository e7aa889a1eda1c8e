/*
 * Searches a byte buffer for a plain string or for a pattern with "*" and "?". ApplySearchOptions
 * prepares the settings, MakeSearcher binds them to a text, and FindFrom tries each candidate
 * position with MatchAt or WildMatchAt. When case is ignored only the text's bytes are folded, so
 * the search text must already be in upper case. The pattern's pieces remember where they fitted,
 * so a Searcher serves one unchanged text; after an edit a new one is needed.
 */
#include "editor/text_search.h"

#include <cstring>

#include "common/text.h"

namespace {

unsigned char Fold(unsigned char c, bool ignoreCase) {
  return ignoreCase ? UpcaseTable[c] : c;
}

// Whether a piece fits at q: "?" takes any byte, other characters must equal.
bool PieceFitsAt(const std::string& piece, bool ignoreCase, const unsigned char* text,
                 int32_t length, int32_t q) {
  int32_t size = static_cast<int32_t>(piece.size());
  if (q < 0 || q + size > length) return false;
  for (int32_t i = 0; i < size; ++i) {
    unsigned char want = static_cast<unsigned char>(piece[i]);
    if (want != '?' && Fold(text[q + i], ignoreCase) != want) return false;
  }
  return true;
}

// The first place at or after `from` where a middle piece fits, or -1. The
// answer stays true for every later `from` up to the place found, so
// candidates moving forward reuse it instead of scanning again.
int32_t FirstFit(WildPattern::Piece& piece, bool ignoreCase, const unsigned char* text,
                 int32_t length, int32_t from) {
  // After a search from 10 that found 40, any start from 10 to 40 gets 40 again, while 41 scans
  // anew. After a search from 10 that found nothing, each later start gets -1 at once.
  if (piece.cachedFrom >= 0 && from >= piece.cachedFrom &&
      (piece.cachedFit < 0 || from <= piece.cachedFit)) {
    return piece.cachedFit;
  }
  int32_t size = static_cast<int32_t>(piece.text.size());
  int32_t fit = -1;
  for (int32_t q = from; q + size <= length; ++q) {
    if (PieceFitsAt(piece.text, ignoreCase, text, length, q)) {
      fit = q;
      break;
    }
  }
  piece.cachedFrom = from;
  piece.cachedFit = fit;
  return fit;
}

// The last place in the whole text where the final piece fits, or -1.
int32_t LastFit(WildPattern::Piece& piece, bool ignoreCase, const unsigned char* text,
                int32_t length) {
  // The result does not depend on the candidate position, so one backward scan serves the whole
  // search; the caller checks that the place is not too early.
  if (!piece.lastFitKnown) {
    piece.lastFitKnown = true;
    piece.lastFit = -1;
    for (int32_t q = length - static_cast<int32_t>(piece.text.size()); q >= 0; --q) {
      if (PieceFitsAt(piece.text, ignoreCase, text, length, q)) {
        piece.lastFit = q;
        break;
      }
    }
  }
  return piece.lastFit;
}

}  // namespace

// ASCII only: a byte above 127 counts as a word boundary.
bool IsWordChar(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsMarkLead(unsigned char c) {
  return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// The search text must be set before this call, because it is put in upper case here. Each option
// letter is removed once wherever it stands, and the count is read from the front of what remains:
// "2U3N" gives 23, while "UU5" leaves "U5" and the count stays 1. A count of 0 also means 1.
void ApplySearchOptions(SearchSettings& settings, std::string_view answer) {
  settings.optionsText = std::string(answer.substr(0, SearchTextMax));
  settings.searchCount = 1;
  std::string rest = Upcase(settings.optionsText);
  bool* flags[] = {&settings.ignoreCase, &settings.wholeWord, &settings.noQuery,
                   &settings.fastReplace, &settings.wildcards};
  const char letters[] = "UWNFJ";
  for (int i = 0; i < 5; ++i) {
    std::size_t at = rest.find(letters[i]);
    *flags[i] = at != std::string::npos;
    if (*flags[i]) rest.erase(at, 1);
  }
  uint32_t count = 0;
  for (std::size_t i = 0; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
    count = count * 10 + static_cast<uint32_t>(rest[i] - '0');
    // Capping at each digit also keeps the 32-bit sum from overflowing, however many digits
    // follow.
    if (count > 0xFFFF) count = 0xFFFF;  // the count is 16 bits: a huge one means "all"
  }
  if (count > 0) settings.searchCount = static_cast<uint16_t>(count);
  if (settings.ignoreCase) settings.findText = Upcase(settings.findText);
}

// "AB*C?D*" gives the head "AB", a middle piece "C?D" and an empty last piece. Without a star the
// whole pattern is the head and there are no pieces. Only a star at the pattern's end makes an
// empty piece.
WildPattern CompileWildPattern(std::string_view pattern, bool ignoreCase) {
  WildPattern compiled;
  compiled.ignoreCase = ignoreCase;
  std::size_t i = pattern.find('*');
  compiled.head = std::string(pattern.substr(0, i));
  while (i < pattern.size()) {
    // A star absorbs the stars and question marks right after it.
    while (i < pattern.size() && (pattern[i] == '*' || pattern[i] == '?')) ++i;
    std::size_t start = i;
    while (i < pattern.size() && pattern[i] != '*') ++i;
    WildPattern::Piece piece;
    piece.text = std::string(pattern.substr(start, i - start));
    piece.last = i >= pattern.size();
    compiled.pieces.push_back(piece);
  }
  return compiled;
}

bool MatchAt(const SearchSettings& settings, const unsigned char* text, int32_t length, int32_t p) {
  const std::string& find = settings.findText;
  int32_t n = static_cast<int32_t>(find.size());
  if (n == 0 || p < 0 || p + n > length) return false;
  for (int32_t i = 0; i < n; ++i) {
    if (Fold(text[p + i], settings.ignoreCase) != static_cast<unsigned char>(find[i])) {
      return false;
    }
  }
  if (settings.wholeWord) {
    // A match that ends the text still needs a word boundary in front of it.
    if (p + n < length && IsWordChar(text[p + n])) return false;
    if (p > 0 && IsWordChar(text[p - 1])) return false;
  }
  // The search text "^ " is a special case: it matches only at the start of the text or after a
  // tab, LF, CR or space.
  if (find == "^ " && p > 0 && !IsMarkLead(text[p - 1])) return false;
  return true;
}

// Middle pieces take their first fit, which leaves the most room for those after them; the last
// piece takes its last fit in the text, so the match is as long as possible. "A*B" on "AxBxB" ends
// at 5, not 3. matchEnd is set only on success.
bool WildMatchAt(WildPattern& pattern, const unsigned char* text, int32_t length, int32_t p,
                 int32_t& matchEnd) {
  int32_t pos = p;
  for (char h : pattern.head) {
    if (pos >= length) return false;
    if (h != '?' && Fold(text[pos], pattern.ignoreCase) != static_cast<unsigned char>(h)) {
      return false;
    }
    ++pos;
  }
  for (WildPattern::Piece& piece : pattern.pieces) {
    int32_t size = static_cast<int32_t>(piece.text.size());
    // The position stays where the previous piece ended, so "A*" matches just the "A", and "*"
    // alone gives an empty match.
    if (piece.text.empty()) break;  // a star at the pattern end matches at once
    if (piece.last) {
      int32_t fit = LastFit(piece, pattern.ignoreCase, text, length);
      // Also covers -1, when the piece fits nowhere.
      if (fit < pos) return false;
      pos = fit + size;
    } else {
      int32_t fit = FirstFit(piece, pattern.ignoreCase, text, length, pos);
      if (fit < 0) return false;
      pos = fit + size;
    }
  }
  matchEnd = pos;
  return true;
}

// Keeps pointers to the settings and the text, copying neither, so both must outlive the searcher.
Searcher MakeSearcher(const SearchSettings& settings, const unsigned char* text, int32_t length) {
  Searcher searcher;
  searcher.settings = &settings;
  searcher.text = text;
  searcher.length = length;
  if (settings.wildcards)
    searcher.pattern = CompileWildPattern(settings.findText, settings.ignoreCase);
  return searcher;
}

SearchMatch FindFrom(Searcher& searcher, int32_t from) {
  const SearchSettings& settings = *searcher.settings;
  const unsigned char* text = searcher.text;
  int32_t length = searcher.length;
  SearchMatch match;
  if (settings.findText.empty() || from < 0) return match;
  if (settings.wildcards) {
    const std::string& head = searcher.pattern.head;
    // A fixed first character lets most positions be skipped with one comparison. A pattern that
    // begins with "?" or "*" has to be tried at every position.
    bool firstFixed = !head.empty() && head[0] != '?';
    unsigned char first = firstFixed ? static_cast<unsigned char>(head[0]) : 0;
    for (int32_t p = from; p < length; ++p) {
      if (firstFixed && Fold(text[p], settings.ignoreCase) != first) continue;
      int32_t end = 0;
      if (WildMatchAt(searcher.pattern, text, length, p, end)) {
        return {true, p, end};
      }
    }
    return match;
  }
  unsigned char first = static_cast<unsigned char>(settings.findText[0]);
  int32_t n = static_cast<int32_t>(settings.findText.size());
  for (int32_t p = from; p < length; ++p) {
    if (!settings.ignoreCase) {
      // Jump straight to the next byte that can begin a match.
      const void* next = std::memchr(text + p, first, static_cast<std::size_t>(length - p));
      // Without that byte in the rest of the text no later position can match either.
      if (next == nullptr) break;
      p = static_cast<int32_t>(static_cast<const unsigned char*>(next) - text);
    } else if (UpcaseTable[text[p]] != first) {
      continue;
    }
    if (MatchAt(settings, text, length, p)) return {true, p, p + n};
  }
  return match;
}

// Each further search starts one byte after the previous start, so overlapping matches count: the
// second "AA" in "AAA" is at 1. A count of 1 or less gives the first match.
SearchMatch FindOccurrence(Searcher& searcher, int32_t from, int count) {
  SearchMatch match = FindFrom(searcher, from);
  while (match.found && --count > 0) match = FindFrom(searcher, match.start + 1);
  return match;
}

// Control characters are shown as "^" and a letter, so they cannot disturb the message line: byte
// 13 becomes "^M".
std::string NotFoundMessage(std::string_view findText) {
  std::string message;
  for (char c : findText) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32) {
      message += '^';
      message += static_cast<char>(u + 64);
    } else {
      message += c;
    }
  }
  return message + " not found. ";
}
