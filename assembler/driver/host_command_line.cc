// The Linux way of reading astarn's command line: `astarn [options] FILE`
// with host paths and short and long options. It reaches the same settings
// as the DOS-style line and opens the files in the same order.
#include <string>
#include <vector>

#include "assembler/driver/command_line.h"
#include "assembler/driver/driver.h"
#include "assembler/io/errors.h"
#include "assembler/io/run_files.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/clock.h"
#include "common/environment.h"
#include "common/option_tables.h"
#include "common/text.h"

namespace {

// Output names: empty for an output that is off, "" default marked by
// `wanted` without a name.
struct OutputChoice {
  // This flag alone decides whether the file is made; an empty name then means that OutputName
  // derives one.
  bool wanted = false;
  std::string name;  // empty: named after the source
};

// Collects what the options ask for before any file is opened. FILE may stand behind the options,
// and the default names come from it, so they can be worked out only when every item has been
// taken.
struct HostLine {
  std::string source;
  OutputChoice listing, symbols, xref, errorFile, copy, deps;
  // Empty means the source's name with .muf. It also names the .d file when makeDeps is set, even
  // if no object is written.
  std::string object;  // -o
  bool makeDeps = false;
};

// Leaves by throwing, so callers need no return after it and the code behind a check can rely on
// what was checked.
[[noreturn]] void Usage(Assembler& as, const std::string& message) {
  WriteConsoleText(as, UsageMessage(kAstarnOptions, message));
  throw UsageStop{};
}

// The letters add up, within one text and over repeated options. An unknown letter is refused with
// the whole text in the message.
void SetSymbolLetters(Assembler& as, const std::string& letters) {
  for (char c : letters) {
    switch (c) {
      case '0':
        as.opt.SymbolsExclude0 = true;
        break;
      case '1':
        as.opt.SymbolsExclude1 = true;
        break;
      case '2':
        as.opt.SymbolsExclude2 = true;
        break;
      case '3':
        as.opt.SymbolsExclude3 = true;
        break;
      case 'A':
      case 'a':
        as.opt.SymbolsWithAddresses = true;
        break;
      default:
        Usage(as, "symbol file letters are A, 0, 1, 2 and 3, not '" + letters + "'");
    }
  }
}

// NAME=n, read by the same rules as /DNAME=n; anything the DOS style would
// drop silently is refused here.
void AddDefinition(Assembler& as, const std::string& text) {
  // Tested before the text is parsed, so that a fifth definition gets this message and not the one
  // about its form.
  if (as.PredefinedValues.size() == 4) Usage(as, "at most four symbols can be defined");
  // ReadDefinitions returns nothing, so the growth of this count is the sign that the text was
  // taken.
  std::size_t before = as.PredefinedValues.size();
  // Rebuilds the DOS option in the line buffer: count=5 becomes " /DCOUNT=5". Positions count from
  // 1, so the blank in front puts the slash at 2, the value passed below.
  SetLine(as, " /D" + Upcase(text));
  ReadDefinitions(as, 2);
  if (as.PredefinedValues.size() == before || as.opt.TraceLines) {
    Usage(as, "a definition is NAME=number, not '" + text + "'");
  }
}

// Each entry ends in ";", so repeated options join in their order: inc, then lib, gives
// "inc;lib;". An empty directory adds nothing.
void AddDirectory(std::string& list, const std::string& dir) {
  if (dir.empty()) return;
  list += dir + ";";
}

// -l, --listing[=FILE] and the other outputs: the long form names the file
// (or not, --listing), the letter only asks for it.
void TakeOutput(Assembler& as, OutputChoice& choice, const ParsedOption& item) {
  // The letter leaves a name from an earlier long form alone, while a long form replaces both
  // fields: --listing=a.lst followed by --listing goes back to the default name.
  if (!item.longForm) {
    choice.wanted = true;
    return;
  }
  choice = {true, item.value};
  // The empty value alone cannot tell --listing= from --listing; hasValue does, and only the first
  // is refused.
  if (item.hasValue && item.value.empty()) Usage(as, item.spelled + "= needs a file name");
}

void TakeOption(Assembler& as, HostLine& line, const ParsedOption& item) {
  // An item without an option is the FILE operand.
  if (item.option == nullptr) {
    line.source = item.value;
    return;
  }
  const std::string& value = item.value;
  // Plain switches go straight into the state; whatever needs the source's name waits in `line`.
  switch (static_cast<AstarnOption>(item.option->id)) {
    case AstarnOption::Listing:
      return TakeOutput(as, line.listing, item);
    case AstarnOption::Xref:
      return TakeOutput(as, line.xref, item);
    case AstarnOption::Symbols:
      return TakeOutput(as, line.symbols, item);
    case AstarnOption::ErrorFile:
      return TakeOutput(as, line.errorFile, item);
    case AstarnOption::Copy:
      return TakeOutput(as, line.copy, item);
    case AstarnOption::SymbolLetters:
      // Letters without a request for the symbol file would do nothing, so they ask for it too.
      line.symbols.wanted = true;
      return SetSymbolLetters(as, value);
    case AstarnOption::Output:
      line.object = value;
      return;
    case AstarnOption::NoObject:
      // ObjectOn is set before the options are taken and no option sets it again, so this holds
      // even when -o follows.
      as.opt.ObjectOn = false;
      return;
    case AstarnOption::ReadOnly:
      as.opt.AnnotateSource = false;
      return;
    case AstarnOption::Define:
      return AddDefinition(as, value);
    case AstarnOption::Trace:
      as.opt.TraceLines = true;
      return;
    case AstarnOption::Include:
      return AddDirectory(as.InsertDirs, value);
    case AstarnOption::Support:
      return AddDirectory(as.SupportDirs, value);
    case AstarnOption::Wait:
      as.opt.WaitOnError = true;
      return;
    case AstarnOption::KeepRefSymbols:
      as.opt.KeepRefSymbols = true;
      return;
    case AstarnOption::Deps:
      line.deps = {true, value};
      return;
    case AstarnOption::MakeDeps:
      line.makeDeps = true;
      return;
    case AstarnOption::Diagnostics:
      // Overrides TARN_DIAGNOSTICS, which was read before the options.
      if (value == "gnu") {
        as.report.GnuDiagnostics = true;
      } else if (value == "dos") {
        as.report.GnuDiagnostics = false;
      } else {
        Usage(as, "--diagnostics is gnu or dos, not '" + value + "'");
      }
      return;
  }
}

std::string OutputName(const OutputChoice& choice, const std::string& source,
                       const char* extension) {
  return choice.name.empty() ? HostExtension(source, extension) : choice.name;
}

}  // namespace

// Works in a fixed order: defaults, options, source, then outputs. The defaults must precede the
// options that change them, and the source is opened before any output is created.
void ParseHostCommandLine(Assembler& as, const std::vector<std::string>& args) {
  DateTime now = TakeDateTime(true);
  SetDateTimeTexts(as, now);
  as.HostNames = true;
  as.opt.AnnotateSource = true;
  as.opt.ObjectOn = true;
  as.report.GnuDiagnostics = GetEnvironment("TARN_DIAGNOSTICS") == "gnu";

  HostLine line;
  const ParsedCommandLine parsed = ParseHostOptions(kAstarnOptions, args);
  // The items are taken before parsed.error is looked at, so a complaint about one of them comes
  // first.
  for (const ParsedOption& item : parsed.items) TakeOption(as, line, item);
  if (!parsed.error.empty()) Usage(as, parsed.error);
  if (line.source.empty()) {
    SetLine(as, "");
    as.CurrentFileName.clear();
    ReportError(as, 109);
  }
  // FILE as given; when it does not exist and has no extension, FILE.asm.
  as.CurrentFileName = line.source;
  // Taking the extension away leaves a name unchanged only if it has none. So prog becomes
  // prog.asm when no file prog exists, while a missing prog.s keeps its name and fails to open.
  if (!IsHostFile(line.source) && HostExtension(line.source, "") == line.source) {
    as.CurrentFileName = line.source + ".asm";
  }
  // The line may still hold the /D text that AddDefinition built.
  SetLine(as, "");
  if (!OpenInputFile(as.files.source, as.CurrentFileName, InputReading::InBlocks)) {
    ReportError(as, 104);
  }
  as.SourceName = as.CurrentFileName;
  NoteFileRead(as, as.files.source);
  // The default names start from the name really opened: prog, opened as prog.asm, gives prog.muf
  // and prog.lst.
  const std::string& source = as.SourceName;

  if (as.opt.AnnotateSource) {
    CreateAnnotatedCopy(as, as.files.annotated, as.files.source, as.files.sourceStamp, source,
                        HostExtension(source, ".ast"));
  }
  if (as.opt.ObjectOn) {
    CreateRunOutput(as, as.files.object,
                    line.object.empty() ? HostExtension(source, ".muf") : line.object);
  }
  if (line.listing.wanted) {
    as.opt.ListingOn = true;
    CreateRunOutput(as, as.files.listing, OutputName(line.listing, source, ".lst"));
  }
  if (line.symbols.wanted) {
    as.opt.SymbolFileOn = true;
    CreateRunOutput(as, as.files.symbolFile, OutputName(line.symbols, source, ".ref"));
  }
  if (line.xref.wanted) {
    as.opt.XrefOn = true;
    CreateRunWorkFile(as, as.files.xref, OutputName(line.xref, source, ".xrf"));
    // WriteCrossReference needs this name later, for its messages and to name a listing when none
    // was asked for.
    as.XrefName = as.CurrentFileName;
  }
  if (line.errorFile.wanted || line.copy.wanted) {
    // The error file and the .asc copy share one output, so only one can be made; the error file
    // wins when both are wanted.
    as.opt.AsmCopyOn = !line.errorFile.wanted;
    CreateRunOutput(as, as.files.errorFile,
                    line.errorFile.wanted ? OutputName(line.errorFile, source, ".err")
                                          : OutputName(line.copy, source, ".asc"));
    // Also set for the copy alone, because InitPass derives ErrorFileActive from it and no copied
    // line is written without that.
    as.opt.ErrorFileOn = true;
  }
  if (line.makeDeps) {
    // With -o out/a.muf the rule goes to out/a.d.
    as.report.DepsFile = HostExtension(line.object.empty() ? source : line.object, ".d");
  }
  // Tested after makeDeps, so the name given with --deps wins when both are used.
  if (line.deps.wanted) as.report.DepsFile = line.deps.name;
  ReadEnvironmentDirectories(as);
}
