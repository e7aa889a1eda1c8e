// The examples of the documents, run as a reader runs them. Every fenced
// example of docs/language.md and docs/processors.md is assembled by the
// built astarn and its result compared with the one the document states
// beside it; the first-program walk-through is run command by command; the
// manual's error table is compared with the message file and its links with
// its headings. So the documents cannot drift away from the programs.
//
// What a fence's info string asks for:
//   ```tarn bytes=HEX        assembles without error into these bytes, in
//                            address order; a run that does not start where
//                            the one before ended is written "@ADDR:HEX"
//   ```tarn errors=N,N       the run shows exactly these line errors
//   ```tarn fatal=N          the run stops with this fatal error
//   ```LANG file=NAME        the text is written to NAME for what follows
//   ```listing [FILE]        these lines stand, one after the other, in the
//                            listing of the example just before (or FILE)
//   ```console               "$ command" lines run in order, each must
//                            succeed and print the lines shown under it,
//                            in that order
//   ```                      a plain block that begins with .PROC: its
//                            "; HEX" comments are checked by cmtcheck
// A shown line may hold "..." for a part that differs from run to run (a
// path, the free memory).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// The section of the manual that is run as the walk-through.
const char kWalkThrough[] = "A first program";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a text without CR and without trailing blanks.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.erase(line.find_last_not_of(" \t\r") + 1);
    lines.push_back(line);
  }
  return lines;
}

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// One fenced block of a Markdown document.
struct Block {
  int line = 0;                    // the opening fence, from 1
  std::string section;             // the "## " heading it stands under
  std::vector<std::string> info;   // the words of the info string
  std::vector<std::string> lines;  // the content

  std::string Language() const { return info.empty() ? "" : info[0]; }
  // The value of "key=value" in the info string, "" when absent.
  std::string Value(const std::string& key) const {
    for (const std::string& word : info) {
      if (word.rfind(key + "=", 0) == 0) return word.substr(key.size() + 1);
    }
    return "";
  }
  std::string Text() const {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
  }
};

struct Document {
  std::string name;  // as the failures name it: docs/language.md
  std::vector<std::string> lines;
  std::vector<Block> blocks;
  std::vector<std::pair<int, std::string>> headings;  // level and text
};

Document ReadDocument(const std::string& name) {
  Document doc;
  doc.name = "docs/" + name;
  doc.lines = TextLines(ReadText(fs::path(DOCS_DIR) / name));
  std::string section;
  for (size_t i = 0; i < doc.lines.size(); ++i) {
    const std::string& line = doc.lines[i];
    if (line.rfind("```", 0) == 0) {
      Block block;
      block.line = static_cast<int>(i) + 1;
      block.section = section;
      std::istringstream words(line.substr(3));
      for (std::string w; words >> w;) block.info.push_back(w);
      for (++i; i < doc.lines.size() && doc.lines[i] != "```"; ++i) {
        block.lines.push_back(doc.lines[i]);
      }
      doc.blocks.push_back(block);
    } else if (line.rfind("#", 0) == 0) {
      size_t level = line.find_first_not_of('#');
      if (level == std::string::npos || line[level] != ' ') continue;
      std::string text = line.substr(level + 1);
      doc.headings.emplace_back(static_cast<int>(level), text);
      if (level == 2) section = text;
    }
  }
  return doc;
}

// Whether a shown line stands for a line: equal, or, where the shown line
// holds "...", the line has the parts around each "..." in that order.
bool LineMatches(const std::string& shown, const std::string& line) {
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    size_t dots = shown.find("...", from);
    parts.push_back(shown.substr(from, dots - from));
    if (dots == std::string::npos) break;
    from = dots + 3;
  }
  if (parts.size() == 1) return shown == line;
  if (line.rfind(parts.front(), 0) != 0) return false;
  size_t at = parts.front().size();
  for (size_t i = 1; i + 1 < parts.size(); ++i) {
    at = line.find(parts[i], at);
    if (at == std::string::npos) return false;
    at += parts[i].size();
  }
  return line.size() >= at + parts.back().size() &&
         line.compare(line.size() - parts.back().size(), parts.back().size(), parts.back()) == 0;
}

// Whether `shown` stands in `actual` as consecutive lines (a listing), or
// only in the same order (a program's output, of which a document shows
// what matters).
bool ShownIn(const std::vector<std::string>& shown, const std::vector<std::string>& actual,
             bool consecutive) {
  if (!consecutive) {
    size_t k = 0;
    for (const std::string& line : actual) {
      if (k < shown.size() && LineMatches(shown[k], line)) ++k;
    }
    return k == shown.size();
  }
  for (size_t start = 0; start + shown.size() <= actual.size(); ++start) {
    size_t k = 0;
    while (k < shown.size() && LineMatches(shown[k], actual[start + k])) ++k;
    if (k == shown.size()) return true;
  }
  return false;
}

// The numbers of the errors astarn reported in the GNU form
// ("FILE:LINE:COL: error: TEXT [NN]"), comma-separated.
std::string ErrorNumbers(const std::string& diagnostics) {
  std::string numbers;
  for (const std::string& line : TextLines(diagnostics)) {
    if (line.find(": error: ") == std::string::npos &&
        line.find(": fatal error: ") == std::string::npos) {
      continue;
    }
    size_t open = line.rfind('[');
    if (open == std::string::npos || line.back() != ']') continue;
    if (!numbers.empty()) numbers += ',';
    numbers += line.substr(open + 1, line.size() - open - 2);
  }
  return numbers;
}

// The data of an Intel HEX file as bytes in address order: runs of hex
// digits, each run that does not begin where the previous one ended (or a
// first run not at 0) introduced by "@ADDR:".
std::string HexFileBytes(const std::string& hex) {
  std::map<uint32_t, int> image;
  uint32_t upper = 0;
  for (const std::string& record : TextLines(hex)) {
    if (record.size() < 11 || record[0] != ':') continue;
    auto byte = [&](size_t i) { return std::stoi(record.substr(1 + 2 * i, 2), nullptr, 16); };
    const int count = byte(0), type = byte(3);
    const uint32_t offset = static_cast<uint32_t>(byte(1) << 8 | byte(2));
    if (type == 4) upper = static_cast<uint32_t>(byte(4) << 8 | byte(5)) << 16;
    if (type != 0) continue;
    for (int i = 0; i < count; ++i) image[upper + offset + static_cast<uint32_t>(i)] = byte(4 + i);
  }
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  uint32_t next = 0;
  for (const auto& [address, value] : image) {
    if (address != next) {
      std::ostringstream at;
      at << "@" << std::uppercase << std::hex << address << ":";
      text += at.str();
    }
    text += digits[value >> 4];
    text += digits[value & 15];
    next = address + 1;
  }
  return text;
}

// GitHub's anchor of a heading: lower case, blanks to "-", and only
// letters, digits, "-" and "_" kept.
std::string Anchor(const std::string& heading) {
  std::string anchor;
  for (char c : heading) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (c == ' ' || c == '-') {
      anchor += '-';
    } else if (c == '_') {
      anchor += c;
    }
  }
  return anchor;
}

struct Outcome {
  int code = -1;
  std::string output;
  std::string errors;
};

class DocExamples : public ScratchDirTest {
 protected:
  // Runs a shell command in the scratch directory with the built programs
  // first on PATH, a fixed date and no settings from the caller's
  // environment.
  Outcome Shell(const std::string& command) {
    const std::string full = "cd " + Quote(dir_) +
                             " && env -u TARN_DATA -u TARN_DIAGNOSTICS TARN= "
                             "SOURCE_DATE_EPOCH=850556112 TZ=UTC PATH=" +
                             Quote(PROGRAM_DIRS) + ":\"$PATH\" /bin/sh -c " + Quote(command) +
                             " > run.out 2> run.err < /dev/null";
    const int status = std::system(full.c_str());
    Outcome run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = Get("run.out");
    run.errors = Get("run.err");
    return run;
  }

  // Every block of the document, in order: those of the walk-through
  // section, or all the others.
  void RunBlocks(const Document& doc, bool walkThrough) {
    for (size_t i = 0; i < doc.blocks.size(); ++i) {
      const Block& block = doc.blocks[i];
      if ((block.section == kWalkThrough) != walkThrough) continue;
      SCOPED_TRACE(doc.name + ":" + std::to_string(block.line));
      const Block* listing = nullptr;
      if (i + 1 < doc.blocks.size() && doc.blocks[i + 1].Language() == "listing" &&
          doc.blocks[i + 1].info.size() == 1) {
        listing = &doc.blocks[i + 1];
      }
      for (size_t w = 1; w < block.info.size() && block.Language() != "listing"; ++w) {
        const std::string key = block.info[w].substr(0, block.info[w].find('='));
        EXPECT_TRUE(key != block.info[w] &&
                    (key == "bytes" || key == "errors" || key == "fatal" || key == "file"))
            << "not an expected result: " << block.info[w];
      }
      const std::string file = block.Value("file");
      if (!file.empty()) Put(file, block.Text());
      if (block.Language() == "tarn" && file.empty()) {
        Assemble(block, listing);
        if (listing) ++i;
      } else if (block.Language() == "listing") {
        ASSERT_EQ(block.info.size(), 2u) << "a listing block without an example before it";
        CheckListing(block, block.info[1]);
      } else if (block.Language() == "console") {
        RunCommands(block);
      } else if (block.Language().empty() && !block.lines.empty() &&
                 block.lines[0].find(".PROC") != std::string::npos) {
        CheckCommentBytes(block);
      }
    }
  }

  void Assemble(const Block& block, const Block* listing) {
    const std::string bytes = block.Value("bytes"), errors = block.Value("errors"),
                      fatal = block.Value("fatal");
    ASSERT_FALSE(bytes.empty() && errors.empty() && fatal.empty())
        << "an example without its expected result (bytes=, errors= or fatal=)";
    for (const char* old : {"example.muf", "example.lst", "example.hex"}) fs::remove(old);
    Put("example.asm", block.Text());
    Outcome run =
        Shell(std::string("astarn -r --diagnostics=gnu ") + (listing ? "-l " : "") + "example.asm");
    const std::string shown = ErrorNumbers(run.errors);
    if (!bytes.empty()) {
      EXPECT_EQ(run.code, 0) << run.output << run.errors;
      EXPECT_EQ(shown, "") << block.Text();
      Outcome hex = Shell("lodgen -I -u -o example.hex example.muf");
      EXPECT_EQ(hex.code, 0) << hex.output;
      EXPECT_EQ(HexFileBytes(Get("example.hex")), bytes) << block.Text();
    } else {
      EXPECT_EQ(run.code, fatal.empty() ? 1 : 4) << run.output << run.errors;
      EXPECT_EQ(shown, fatal.empty() ? errors : fatal) << block.Text() << run.output;
    }
    if (listing) CheckListing(*listing, "example.lst");
  }

  void CheckListing(const Block& shown, const std::string& file) {
    SCOPED_TRACE("listing block at line " + std::to_string(shown.line));
    ASSERT_TRUE(Exists(file)) << file << " was not written";
    const std::string listing = Get(file);
    EXPECT_TRUE(ShownIn(TextLines(shown.Text()), TextLines(listing), true))
        << "the listing shown is not in " << file << ":\n"
        << listing;
  }

  void RunCommands(const Block& block) {
    std::vector<std::pair<std::string, std::vector<std::string>>> commands;
    for (const std::string& line : block.lines) {
      if (line.rfind("$ ", 0) == 0) {
        commands.push_back({line.substr(2), {}});
      } else {
        ASSERT_FALSE(commands.empty()) << "output before the first command: " << line;
        commands.back().second.push_back(line);
      }
    }
    for (const auto& [command, shown] : commands) {
      SCOPED_TRACE(command);
      if (command.rfind("sim65 ", 0) == 0 && !OnPath("sim65")) {
        sim65Missing_ = true;
        return;
      }
      Outcome run = Shell("(" + command + ") 2>&1");
      // The bell astarn rings at the end of its run is no character a reader sees.
      std::erase(run.output, '\a');
      ASSERT_EQ(run.code, 0) << run.output;
      if (!shown.empty()) {
        EXPECT_TRUE(ShownIn(shown, TextLines(run.output), false))
            << "the output shown is not what the command printed:\n"
            << run.output;
      }
    }
  }

  // A processor example with its bytes in the comments, as cmtcheck reads
  // them: the listing must agree on every commented line.
  void CheckCommentBytes(const Block& block) {
    int commented = 0;
    for (const std::string& line : block.lines) {
      if (std::regex_search(line, std::regex("; [0-9A-F]{2,}( |$)"))) ++commented;
    }
    EXPECT_GT(commented, 0) << "a processor example without bytes in its comments";
    // The tables are taken from the current directory, so that the listing's
    // table of contents names them without a path, which cmtcheck could take
    // for code (a path with hex digits in columns 24 and 25).
    for (const auto& entry : fs::directory_iterator(DATA_DIR)) {
      if (entry.path().extension() == ".PRO" && !Exists(entry.path().filename())) {
        fs::copy_file(entry.path(), fs::path(dir_) / entry.path().filename());
      }
    }
    Put("example.asm", block.Text());
    Outcome run = Shell("astarn -r -l example.asm");
    ASSERT_EQ(run.code, 0) << run.output;
    Outcome check = Shell("cmtcheck -n example.lst");
    EXPECT_NE(check.output.find("\nError lines: 0\n"), std::string::npos) << check.output;
  }

  bool sim65Missing_ = false;
};

TEST_F(DocExamples, LanguageManualExamplesGiveWhatTheyShow) {
  RunBlocks(ReadDocument("language.md"), false);
}

// Write, assemble, read the listing, convert and run: the last step needs
// sim65 from the cc65 package.
TEST_F(DocExamples, FirstProgramWalkThroughRuns) {
  Document doc = ReadDocument("language.md");
  int steps = 0;
  for (const Block& block : doc.blocks) steps += block.section == kWalkThrough;
  ASSERT_GT(steps, 0) << "no section \"" << kWalkThrough << "\" in docs/language.md";
  RunBlocks(doc, true);
  if (sim65Missing_) {
    GTEST_SKIP() << "sim65 (Debian package cc65) is not installed: the program was assembled "
                    "and converted but not run";
  }
}

TEST_F(DocExamples, ProcessorExamplesGiveWhatTheyShow) {
  RunBlocks(ReadDocument("processors.md"), false);
}

// Each row "| NN | `message text` | cause | usual fix |" of the manual's
// error table; every message of the message file has its row, with the
// same text.
TEST_F(DocExamples, ErrorTableHoldsEveryMessage) {
  std::map<int, std::string> messages;
  for (const std::string& line : TextLines(ReadText(MESSAGE_FILE))) {
    if (line.size() > 4) messages[std::stoi(line.substr(0, 3))] = line.substr(4);
  }
  Document doc = ReadDocument("language.md");
  std::map<int, std::string> rows;
  bool inTable = false;
  for (const std::string& line : doc.lines) {
    if (line.rfind("## ", 0) == 0) inTable = line == "## Error messages";
    if (!inTable || !std::regex_search(line, std::regex("^\\| [0-9]+ \\|"))) continue;
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 4u) << line;
    EXPECT_FALSE(cells[2].empty() || cells[3].empty()) << "no cause or fix: " << line;
    const std::string& text = cells[1];
    ASSERT_TRUE(text.size() > 2 && text.front() == '`' && text.back() == '`') << line;
    EXPECT_TRUE(rows.emplace(std::stoi(cells[0]), text.substr(1, text.size() - 2)).second)
        << "two rows for " << cells[0];
  }
  EXPECT_EQ(rows, messages);
}

// Every link of the manual and the processor guide leads to a heading of
// the same document or to an existing file.
TEST_F(DocExamples, DocumentLinksLeadSomewhere) {
  for (const char* name : {"language.md", "processors.md"}) {
    Document doc = ReadDocument(name);
    std::set<std::string> anchors;
    for (const auto& [level, text] : doc.headings) {
      std::string anchor = Anchor(text);
      for (int n = 1; anchors.count(anchor); ++n) anchor = Anchor(text) + "-" + std::to_string(n);
      anchors.insert(anchor);
    }
    int links = 0;
    const std::regex link("\\]\\(([^)\\s]+)\\)");
    for (size_t i = 0; i < doc.lines.size(); ++i) {
      const std::string& line = doc.lines[i];
      for (std::sregex_iterator m(line.begin(), line.end(), link), end; m != end; ++m) {
        const std::string target = (*m)[1];
        SCOPED_TRACE(doc.name + ":" + std::to_string(i + 1) + ": " + target);
        ++links;
        if (target.rfind("http", 0) == 0) continue;
        if (target[0] == '#') {
          EXPECT_TRUE(anchors.count(target.substr(1))) << "no such heading";
        } else {
          EXPECT_TRUE(fs::exists(fs::path(DOCS_DIR) / target.substr(0, target.find('#'))))
              << "no such file";
        }
      }
    }
    if (doc.name == "docs/language.md") {
      EXPECT_GT(links, 0);
    }
  }
}

}  // namespace
