// Find and replace: the persistent search settings, the options answer, and
// the matching of a plain string or a wildcard pattern over a text given as
// bytes and a length. The editor commands that drive them (^QF, ^QA, ^L,
// ^QE) are in find_replace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Kept from one ^QF or ^QA to the next, shared by all windows; ^L reuses it.
struct SearchSettings {
  std::string findText;      // up to 80 characters; upper-cased once under U
  std::string replaceText;   // up to 80 characters
  bool findOnly = true;      // true after ^QF, false after ^QA
  std::string optionsText;   // the last answer to "Options: "
  uint16_t searchCount = 1;  // occurrences to find, or matches to handle
  bool ignoreCase = false;   // U
  bool wholeWord = false;    // W
  bool noQuery = false;      // N
  bool fastReplace = false;  // F: no screen work until the search ends
  bool wildcards = false;    // J: "?" and "*" in findText
};

inline constexpr std::size_t SearchTextMax = 80;

// The letters and digits and the underscore, which make up a whole word.
bool IsWordChar(unsigned char c);
// What may stand before an error mark "^ " written by the assembler.
bool IsMarkLead(unsigned char c);

// Takes the answer to "Options: ": the count is reset to 1 and the five flags
// cleared; the first U, W, N, F and J (any case) each set their flag and are
// removed; leading digits of what is left give the count when above 0. With
// U the find text is upper-cased.
void ApplySearchOptions(SearchSettings& settings, std::string_view answer);

// A compiled wildcard pattern: the part before the first "*", then one piece
// per "*" (what follows the star up to the next star or the pattern end).
// The scans for the pieces remember their last answers, so a search over a
// long text does not rescan the text for every candidate; a Pattern belongs
// to one unchanged text and is rebuilt after every change of the text.
struct WildPattern {
  struct Piece {
    std::string text;           // empty: a star that ends the pattern
    bool last = false;          // the piece reaches the pattern end
    int32_t cachedFrom = -1;    // the first-fit scan started here ...
    int32_t cachedFit = -1;     // ... and found this (-1: none)
    bool lastFitKnown = false;  // last piece: lastFit is computed
    int32_t lastFit = -1;       // last piece: the last place it fits
  };
  std::string head;  // pattern characters before the first "*"
  std::vector<Piece> pieces;
  bool ignoreCase = false;
};

WildPattern CompileWildPattern(std::string_view pattern, bool ignoreCase);

// A plain candidate at p: findText must stand there whole before length,
// with the whole-word and error-mark rules.
bool MatchAt(const SearchSettings& settings, const unsigned char* text, int32_t length, int32_t p);
// A wildcard candidate at p. "?" matches any byte; "*" skips to the first
// place where the following piece fits (the last such place in the whole
// text when the piece ends the pattern). matchEnd is the end of the text
// matched.
bool WildMatchAt(WildPattern& pattern, const unsigned char* text, int32_t length, int32_t p,
                 int32_t& matchEnd);

struct SearchMatch {
  bool found = false;
  int32_t start = 0;  // where the match begins
  int32_t end = 0;    // just after the matched text
};

// A searcher over one unchanged text: the first match at or after `from`.
struct Searcher {
  const SearchSettings* settings = nullptr;
  const unsigned char* text = nullptr;
  int32_t length = 0;
  WildPattern pattern;  // used with the J option
};

Searcher MakeSearcher(const SearchSettings& settings, const unsigned char* text, int32_t length);
SearchMatch FindFrom(Searcher& searcher, int32_t from);
// The count-th match from `from` on, counting overlapping matches (each
// next one is looked for one byte after the start of the last).
SearchMatch FindOccurrence(Searcher& searcher, int32_t from, int count);

// The message for a failed search: control characters of findText shown as
// "^" and the letter, then " not found. ".
std::string NotFoundMessage(std::string_view findText);
