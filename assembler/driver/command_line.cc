/*
 * Turns the program's arguments into the options, directory lists, predefined values and open
 * files of a run. Host-style arguments go to a parser of their own; the others are joined into one
 * uppercase line in the assembler's line buffer, so the scanner functions for source text can read
 * it. Each option is looked up by its own search of that line, so their order hardly matters, and
 * the helpers set ScanPos themselves from the slash they are given. The source name has to be read
 * first, because default output names are derived from it.
 */
#include "assembler/driver/command_line.h"

#include "assembler/driver/driver.h"
#include "assembler/io/errors.h"
#include "assembler/io/run_files.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/clock.h"
#include "common/datadir.h"
#include "common/environment.h"
#include "common/text.h"

namespace {

// Position (1-based) of the first occurrence of "/X" in the line, 0 if none.
int FindOption(const Assembler& as, char letter) {
  // Stopping before LineEnd keeps the letter at i + 1 inside the line.
  for (int i = 1; i < as.LineEnd; ++i) {
    if (as.LineBuffer[i] == '/' && as.LineBuffer[i + 1] == letter) return i;
  }
  return 0;
}

// The word in front of the option at `slash`, with the extension appended
// unless the word ends in ":".
std::string NameBeforeOption(Assembler& as, int slash, const std::string& extension) {
  as.ScanPos = slash;
  // In "FOO/L/X" the search from /X steps back over /L as well, so both options get the word FOO.
  // A blank right in front of the option leaves the word empty, and the result is the extension
  // alone.
  while (as.ScanPos > 2 && CharAt(as, as.ScanPos) == '/') {
    if (CharAt(as, as.ScanPos - 2) == '/') --as.ScanPos;
    --as.ScanPos;
  }
  int end = as.ScanPos;  // last character of the word
  while (as.ScanPos >= 1 && !IsBlankChar(CharAt(as, as.ScanPos))) --as.ScanPos;
  std::string word;
  for (int i = as.ScanPos + 1; i <= end; ++i) word += static_cast<char>(CharAt(as, i));
  if (!word.empty() && word.back() == ':') return word;
  return word + extension;
}

void ReadDirectoryList(Assembler& as, int slash, std::string& list) {
  as.ScanPos = slash + 2;
  for (;;) {
    ReadFileName(as);
    if (as.CurrentFileName.empty()) break;
    list += as.CurrentFileName + ";";
    if (!MatchChar(as, ';')) break;
  }
  CutText(list, kFileNameMax);
}

// The option letters of the DOS-style line; any other letter after a slash
// is refused before anything is opened.
constexpr std::string_view kOptionLetters = "ABCDEFILRSVWX";

// Each slash counts as the start of an option, even inside a path: "SRC/MAIN" is refused because
// of /M.
void RefuseUnknownOptions(Assembler& as) {
  for (int i = 1; i < as.LineEnd - 1; ++i) {
    if (as.LineBuffer[i] != '/') continue;
    unsigned char letter = as.LineBuffer[i + 1];
    if (kOptionLetters.find(static_cast<char>(letter)) != std::string_view::npos) continue;
    std::string spelled = "/";
    if (letter != '\r' && !IsBlankChar(letter)) spelled += static_cast<char>(letter);
    WriteConsoleText(
        as, "astarn: unknown option '" + spelled + "' (astarn --help lists the options)\n");
    throw UsageStop{};
  }
}

}  // namespace

void ReadEnvironmentDirectories(Assembler& as) {
  as.EnvDirs = GetEnvironment("TARN");
  if (as.EnvDirs.empty()) as.EnvDirs = GetEnvironment("PATH");
  as.EnvDirsPresent = !as.EnvDirs.empty();
  // The closing ";" gives this list the same form as the ones ReadDirectoryList builds.
  if (as.EnvDirsPresent && as.EnvDirs.back() != ';') as.EnvDirs += ";";
  CutText(as.EnvDirs, 255);
}

// Handles a run of /D options: "/DA=1/DB=2" defines both names, while a different option in
// between ends the run. A /D without a name turns on line tracing instead.
void ReadDefinitions(Assembler& as, int slash) {
  as.ScanPos = slash;
  for (;;) {
    as.ScanPos += 2;
    if (as.ScanPos <= as.LineEnd) {
      int length = ScanName(as);
      unsigned char c = CurrentCharAt(as);
      if (length == 0 && (IsBlankChar(c) || c == ';' || c == '\r' || c == '\\')) {
        as.opt.TraceLines = true;
      } else if (length > 0 && MatchChar(as, '=')) {
        bool negative = false;
        if (!MatchChar(as, '+')) negative = MatchChar(as, '-');
        uint32_t value = 0;
        int digits = 0;
        while (IsDigit(as)) {
          value = value * 10 + (as.CurrentChar - '0');
          ++as.ScanPos;
          ++digits;
        }
        // Unsigned arithmetic wraps without undefined behaviour: 0 - 5 is 0xFFFFFFFB, which is -5
        // as a signed 32-bit value.
        if (negative) value = 0 - value;
        // At most four definitions are kept, and one without digits is dropped.
        if (digits > 0 && as.PredefinedValues.size() < 4) {
          as.PredefinedValues.push_back({as.NameBuffer.str(), static_cast<Value>(value)});
        }
      }
    }
    while (as.ScanPos <= as.LineEnd && CharAt(as, as.ScanPos) != '/') ++as.ScanPos;
    if (as.ScanPos > as.LineEnd || CharAt(as, as.ScanPos + 1) != 'D') break;
  }
}

void ParseCommandLine(Assembler& as, const std::vector<std::string>& args) {
  if (IsHostCommandLine(args)) {
    ParseHostCommandLine(as, args);
    return;
  }
  as.report.GnuDiagnostics = GetEnvironment("TARN_DIAGNOSTICS") == "gnu";
  DateTime now = TakeDateTime(true);
  SetDateTimeTexts(as, now);
  std::string line;
  for (const std::string& arg : args) line += arg + " ";
  line = Upcase(line);
  // The leading blank stops the backward word search of NameBeforeOption in front of the first
  // name.
  line.insert(line.begin(), ' ');
  SetLine(as, line);
  if (as.LineEnd < 4) ReportError(as, 109);
  RefuseUnknownOptions(as);

  as.ScanPos = 1;
  ReadSourceName(as);
  if (as.CurrentFileName == ".ASM") {  // only blanks (or only options) were given
    as.CurrentFileName.clear();
    ReportError(as, 109);
  }
  // Read a block at a time: memory does not grow with the source.
  if (!OpenInputFile(as.files.source, as.CurrentFileName, InputReading::InBlocks)) {
    ReportError(as, 104);
  }
  // Kept apart because CurrentFileName is used again for other names further down.
  as.SourceName = as.CurrentFileName;
  NoteFileRead(as, as.files.source);

  // /R and /V switch off outputs that are made by default. /B only names the object file, so it
  // has no effect together with /V.
  if (!FindOption(as, 'R')) {
    as.opt.AnnotateSource = true;
    CreateAnnotatedCopy(as, as.files.annotated, as.files.source, as.files.sourceStamp,
                        as.SourceName, ReplaceExtension(as.SourceName, ".AST"));
  }
  if (!FindOption(as, 'V')) {
    as.opt.ObjectOn = true;
    int b = FindOption(as, 'B');
    CreateRunOutput(as, as.files.object,
                    b ? NameBeforeOption(as, b, ".MUF") : ReplaceExtension(as.SourceName, ".MUF"));
  }
  if (int l = FindOption(as, 'L')) {
    as.opt.ListingOn = true;
    CreateRunOutput(as, as.files.listing, NameBeforeOption(as, l, ".LST"));
  }
  if (int s = FindOption(as, 'S')) {
    // Letters are read up to the first one not known here: /S02A leaves out groups 0 and 2 and
    // turns on addresses.
    for (int i = s + 2; i <= as.LineEnd; ++i) {
      char c = static_cast<char>(CharAt(as, i));
      if (c == '0') {
        as.opt.SymbolsExclude0 = true;
      } else if (c == '1') {
        as.opt.SymbolsExclude1 = true;
      } else if (c == '2') {
        as.opt.SymbolsExclude2 = true;
      } else if (c == '3') {
        as.opt.SymbolsExclude3 = true;
      } else if (c == 'A') {
        as.opt.SymbolsWithAddresses = true;
      } else {
        break;
      }
    }
    as.opt.SymbolFileOn = true;
    CreateRunOutput(as, as.files.symbolFile, NameBeforeOption(as, s, ".REF"));
  }
  if (int x = FindOption(as, 'X')) {
    as.opt.XrefOn = true;
    CreateRunWorkFile(as, as.files.xref, NameBeforeOption(as, x, ".XRF"));
    as.XrefName = as.CurrentFileName;
  }
  int e = FindOption(as, 'E');
  int c = FindOption(as, 'C');
  // Both options write through errorFile, so /E wins when both are given and AsmCopyOn stays off.
  if (e || c) {
    std::string name = e ? NameBeforeOption(as, e, ".ERR") : NameBeforeOption(as, c, ".ASC");
    as.opt.AsmCopyOn = !e;
    CreateRunOutput(as, as.files.errorFile, name);
    as.opt.ErrorFileOn = true;
  }
  if (int d = FindOption(as, 'D')) ReadDefinitions(as, d);
  if (FindOption(as, 'W')) as.opt.WaitOnError = true;
  if (FindOption(as, 'F')) as.opt.KeepRefSymbols = true;
  if (int a = FindOption(as, 'A')) ReadDirectoryList(as, a, as.SupportDirs);
  if (int i = FindOption(as, 'I')) ReadDirectoryList(as, i, as.InsertDirs);

  ReadEnvironmentDirectories(as);
}
