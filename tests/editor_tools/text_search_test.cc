#include "editor/text_search.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FindCase {
  const char* text;
  const char* find;
  const char* options;  // the answer to "Options: "
  int from;
  int expectStart;  // -1: not found
  int expectEnd;
};

SearchMatch Find(const FindCase& c) {
  SearchSettings settings;
  settings.findText = c.find;
  ApplySearchOptions(settings, c.options);
  std::string text = c.text;
  Searcher searcher = MakeSearcher(settings, reinterpret_cast<const unsigned char*>(text.data()),
                                   static_cast<int32_t>(text.size()));
  return FindOccurrence(searcher, c.from, settings.searchCount);
}

TEST(FindReplace, FindsWithOptionsCombined) {
  const FindCase cases[] = {
      // case folding and the count: the third "ab" in any case
      {"ab AB Ab aB", "ab", "u3", 0, 6, 8},
      {"ab AB Ab aB", "ab", "", 1, -1, 0},
      {"ab AB Ab aB", "AB", "", 0, 3, 5},
      // code page 437 letters fold to their plain capitals
      {"x\x84y", "XAY", "U", 0, 0, 3},
      // the search starts at the cursor and the whole find text must fit
      {"ABCABC", "ABC", "", 1, 3, 6},
      {"xAB", "ABC", "", 0, -1, 0},
      // whole words: a word character on either side rejects a match,
      // also for a match that ends the text
      {"XAB AB", "AB", "W", 0, 4, 6},
      {"XAB", "AB", "w", 0, -1, 0},
      {"AB_ AB", "AB", "W", 0, 4, 6},
      {"X ABC", "AB", "W", 0, -1, 0},
      {"(AB)", "AB", "WU", 0, 1, 3},
      // overlapping occurrences count
      {"AAA", "AA", "2", 0, 1, 3},
      {"AAA", "AA", "3", 0, -1, 0},
      {"AAAA", "AA", "N3U", 0, 2, 4},
      // an error mark counts only after a blank, tab or line end
      {"X^ A\r\n   ^ ERR", "^ ", "", 0, 9, 11},
      {"^ at start", "^ ", "", 0, 0, 2},
      {"A\r\n^ B", "^ ", "", 0, 3, 5},
      {"A\t^ B", "^ ", "", 0, 2, 4},
  };
  for (const FindCase& c : cases) {
    SearchMatch match = Find(c);
    SCOPED_TRACE(std::string(c.text) + " / " + c.find + " / " + c.options);
    ASSERT_EQ(match.found, c.expectStart >= 0);
    if (match.found) {
      EXPECT_EQ(match.start, c.expectStart);
      EXPECT_EQ(match.end, c.expectEnd);
    }
  }
}

TEST(FindReplace, WildcardsMatchAcrossLinesAndToTheTextEnd) {
  const FindCase cases[] = {
      // the star takes the last place in the whole text where the rest fits
      {"LOOP: JMP LOOP", "L*P", "J", 0, 0, 14},
      {"loop", "L*P", "JU", 0, 0, 4},
      {"loop", "L*P", "J", 0, -1, 0},
      // "?" matches any byte, line ends included
      {"A\r\nB", "A??B", "J", 0, 0, 4},
      {"A\r\nB", "A?B", "J", 0, -1, 0},
      // a star at the end matches at once; stars and "?" after a star are absorbed
      {"xxAyy", "A*", "J", 0, 2, 3},
      {"xxAyy", "A*?*", "J", 0, 2, 3},
      {"AB", "A*?B", "J", 0, 0, 2},
      // a piece followed by another star takes its first place
      {"AxCxBxCxBxC", "A*B*C", "J", 0, 0, 11},
      {"AxCxBx", "A*B*C", "J", 0, -1, 0},
      {"A1B\r\nA2B", "A*B", "J", 0, 0, 8},
      {"A1B\r\nA2B", "A*B", "J", 4, 5, 8},
      // a star first: the piece after it must follow the candidate
      {"xyzB", "*B", "J", 0, 0, 4},
      // the text ends inside the pattern
      {"xAB", "AB?", "J", 0, -1, 0},
      // with wildcards the whole-word rule does not apply
      {"XAB", "AB", "JW", 0, 1, 3},
      // counting wildcard matches
      {"A.A.A", "A?", "J2", 0, 2, 4},
  };
  for (const FindCase& c : cases) {
    SearchMatch match = Find(c);
    SCOPED_TRACE(std::string(c.text) + " / " + c.find + " / " + c.options);
    ASSERT_EQ(match.found, c.expectStart >= 0);
    if (match.found) {
      EXPECT_EQ(match.start, c.expectStart);
      EXPECT_EQ(match.end, c.expectEnd);
    }
  }
}

TEST(FindReplace, WildcardScansAnswerAlikeForEveryCandidate) {
  // The remembered scans must give the same answers as a fresh pattern per
  // candidate, whichever order the candidates come in.
  const std::string text = "BAxBCyAzBCAB\r\nCBA";
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  int32_t length = static_cast<int32_t>(text.size());
  for (const char* pattern : {"A*B*C", "B*A", "?*C?", "A*BC*A", "*B?A"}) {
    WildPattern shared = CompileWildPattern(pattern, false);
    for (int32_t p : {0, 3, 1, 6, 2, 10, 5, 15, 7}) {
      WildPattern fresh = CompileWildPattern(pattern, false);
      int32_t endShared = -1, endFresh = -1;
      bool a = WildMatchAt(shared, bytes, length, p, endShared);
      bool b = WildMatchAt(fresh, bytes, length, p, endFresh);
      SCOPED_TRACE(std::string(pattern) + " at " + std::to_string(p));
      EXPECT_EQ(a, b);
      if (a && b) {
        EXPECT_EQ(endShared, endFresh);
      }
    }
  }
}

TEST(FindReplace, OptionsAnswer) {
  struct Case {
    const char* answer;
    const char* flags;  // U W N F J as letters, "-" for clear
    int count;
  };
  const Case cases[] = {
      {"u3", "U----", 3}, {"10N", "--N--", 10},      {"wnfju", "UWNFJ", 1}, {"UU5", "U----", 1},
      {"0", "-----", 1},  {"99999", "-----", 65535}, {"x7", "-----", 1},    {"J12W", "-W--J", 12},
      {" 4", "-----", 1}, {"", "-----", 1},
  };
  for (const Case& c : cases) {
    SearchSettings settings;
    settings.findText = "ab^c";
    settings.searchCount = 9;
    settings.noQuery = true;
    ApplySearchOptions(settings, c.answer);
    std::string flags;
    flags += settings.ignoreCase ? 'U' : '-';
    flags += settings.wholeWord ? 'W' : '-';
    flags += settings.noQuery ? 'N' : '-';
    flags += settings.fastReplace ? 'F' : '-';
    flags += settings.wildcards ? 'J' : '-';
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(settings.searchCount, c.count);
    EXPECT_EQ(settings.findText, settings.ignoreCase ? "AB^C" : "ab^c");
    EXPECT_EQ(settings.optionsText, c.answer);
  }
}

TEST(FindReplace, NotFoundMessageShowsControlCharacters) {
  EXPECT_EQ(NotFoundMessage("A\r\nB"), "A^M^JB not found. ");
  EXPECT_EQ(NotFoundMessage("^ "), "^  not found. ");
}

}  // namespace
