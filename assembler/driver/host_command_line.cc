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
#include "common/text.h"

namespace {

// Output names: empty for an output that is off, "" default marked by
// `wanted` without a name.
struct OutputChoice {
  bool wanted = false;
  std::string name;  // empty: named after the source
};

struct HostLine {
  std::string source;
  OutputChoice listing, symbols, xref, errorFile, copy, deps;
  std::string object;  // -o
  bool makeDeps = false;
};

[[noreturn]] void Usage(Assembler& as, const std::string& message) {
  WriteConsoleText(as, "astarn: " + message + " (astarn --help lists the options)\n");
  throw UsageStop{};
}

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
  if (as.PredefinedValues.size() == 4) Usage(as, "at most four symbols can be defined");
  std::size_t before = as.PredefinedValues.size();
  SetLine(as, " /D" + Upcase(text));
  ReadDefinitions(as, 2);
  if (as.PredefinedValues.size() == before || as.opt.TraceLines) {
    Usage(as, "a definition is NAME=number, not '" + text + "'");
  }
}

void AddDirectory(std::string& list, const std::string& dir) {
  if (dir.empty()) return;
  list += dir + ";";
}

// The options that take a value, by their short letter and long name.
struct ValueOption {
  char shortName;
  const char* longName;
};
constexpr ValueOption kValueOptions[] = {
    {'o', "output"},         {'D', "define"}, {'I', "include"},   {'A', "support"},
    {'S', "symbol-letters"}, {0, "deps"},     {0, "diagnostics"},
};

// Long options whose value is optional (--listing=FILE) and their letters.
struct OutputOption {
  char shortName;
  const char* longName;
  OutputChoice HostLine::*choice;
};
constexpr OutputOption kOutputOptions[] = {
    {'l', "listing", &HostLine::listing}, {'x', "xref", &HostLine::xref},
    {'s', "symbols", &HostLine::symbols}, {'e', "error-file", &HostLine::errorFile},
    {'c', "copy", &HostLine::copy},
};

void SetFlag(Assembler& as, HostLine& line, char letter, const std::string& spelled) {
  for (const OutputOption& o : kOutputOptions) {
    if (o.shortName == letter) {
      (line.*o.choice).wanted = true;
      return;
    }
  }
  switch (letter) {
    case 'r':
      as.opt.AnnotateSource = false;
      return;
    case 'n':
      as.opt.ObjectOn = false;
      return;
    case 't':
      as.opt.TraceLines = true;
      return;
    case 'w':
      as.opt.WaitOnError = true;
      return;
    case 'k':
      as.opt.KeepRefSymbols = true;
      return;
    default:
      Usage(as, "unknown option '" + spelled + "'");
  }
}

void SetValue(Assembler& as, HostLine& line, const std::string& option, const std::string& value) {
  if (option == "o" || option == "output") {
    line.object = value;
  } else if (option == "D" || option == "define") {
    AddDefinition(as, value);
  } else if (option == "I" || option == "include") {
    AddDirectory(as.InsertDirs, value);
  } else if (option == "A" || option == "support") {
    AddDirectory(as.SupportDirs, value);
  } else if (option == "S" || option == "symbol-letters") {
    line.symbols.wanted = true;
    SetSymbolLetters(as, value);
  } else if (option == "deps") {
    line.deps = {true, value};
  } else if (option == "diagnostics") {
    if (value == "gnu") {
      as.report.GnuDiagnostics = true;
    } else if (value == "dos") {
      as.report.GnuDiagnostics = false;
    } else {
      Usage(as, "--diagnostics is gnu or dos, not '" + value + "'");
    }
  }
}

bool TakesValue(const std::string& option) {
  for (const ValueOption& o : kValueOptions) {
    if ((option.size() == 1 && option[0] == o.shortName) || option == o.longName) return true;
  }
  return false;
}

// --name, --name=value, --name value.
void ReadLongOption(Assembler& as, HostLine& line, const std::vector<std::string>& args,
                    std::size_t& i) {
  const std::string& arg = args[i];
  std::size_t equals = arg.find('=');
  std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
  bool hasValue = equals != std::string::npos;
  std::string value = hasValue ? arg.substr(equals + 1) : "";
  for (const OutputOption& o : kOutputOptions) {
    if (name == o.longName) {
      line.*o.choice = {true, value};
      if (hasValue && value.empty()) Usage(as, "--" + name + "= needs a file name");
      return;
    }
  }
  if (TakesValue(name)) {
    if (!hasValue) {
      if (i + 1 >= args.size()) Usage(as, "--" + name + " needs a value");
      value = args[++i];
    }
    SetValue(as, line, name, value);
    return;
  }
  if (hasValue) Usage(as, "unknown option '" + arg + "'");
  if (name == "read-only") {
    as.opt.AnnotateSource = false;
  } else if (name == "no-object") {
    as.opt.ObjectOn = false;
  } else if (name == "trace") {
    as.opt.TraceLines = true;
  } else if (name == "wait") {
    as.opt.WaitOnError = true;
  } else if (name == "keep-ref-symbols") {
    as.opt.KeepRefSymbols = true;
  } else if (name == "help" || name == "version") {
    // Answered only when they stand alone (main); here they are ignored.
  } else {
    Usage(as, "unknown option '" + arg + "'");
  }
}

// -lrx (letters together), -o FILE, -oFILE, -DNAME=1, -MD.
void ReadShortOptions(Assembler& as, HostLine& line, const std::vector<std::string>& args,
                      std::size_t& i) {
  const std::string& arg = args[i];
  if (arg == "-MD") {
    line.makeDeps = true;
    return;
  }
  for (std::size_t k = 1; k < arg.size(); ++k) {
    std::string letter(1, arg[k]);
    if (TakesValue(letter)) {
      std::string value = arg.substr(k + 1);
      if (value.empty()) {
        if (i + 1 >= args.size()) Usage(as, "-" + letter + " needs a value");
        value = args[++i];
      }
      SetValue(as, line, letter, value);
      return;
    }
    SetFlag(as, line, arg[k], "-" + letter);
  }
}

std::string OutputName(const OutputChoice& choice, const std::string& source,
                       const char* extension) {
  return choice.name.empty() ? HostExtension(source, extension) : choice.name;
}

}  // namespace

void ParseHostCommandLine(Assembler& as, const std::vector<std::string>& args) {
  DateTime now = TakeDateTime(true);
  SetDateTimeTexts(as, now);
  as.HostNames = true;
  as.opt.AnnotateSource = true;
  as.opt.ObjectOn = true;
  as.report.GnuDiagnostics = GetEnvironment("TARN_DIAGNOSTICS") == "gnu";

  HostLine line;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnd && arg == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      ReadLongOption(as, line, args, i);
    } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      ReadShortOptions(as, line, args, i);
    } else if (!line.source.empty()) {
      Usage(as, "one source file only, not '" + line.source + "' and '" + arg + "'");
    } else {
      line.source = arg;
    }
  }
  if (line.source.empty()) {
    SetLine(as, "");
    as.CurrentFileName.clear();
    ReportError(as, 109);
  }
  // FILE as given; when it does not exist and has no extension, FILE.asm.
  as.CurrentFileName = line.source;
  if (!IsHostFile(line.source) && HostExtension(line.source, "") == line.source) {
    as.CurrentFileName = line.source + ".asm";
  }
  SetLine(as, "");
  if (!OpenInputFile(as.files.source, as.CurrentFileName, InputReading::InBlocks)) {
    ReportError(as, 104);
  }
  as.SourceName = as.CurrentFileName;
  NoteFileRead(as, as.files.source);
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
    as.XrefName = as.CurrentFileName;
  }
  if (line.errorFile.wanted || line.copy.wanted) {
    as.opt.AsmCopyOn = !line.errorFile.wanted;
    CreateRunOutput(as, as.files.errorFile,
                    line.errorFile.wanted ? OutputName(line.errorFile, source, ".err")
                                          : OutputName(line.copy, source, ".asc"));
    as.opt.ErrorFileOn = true;
  }
  if (line.makeDeps) {
    as.report.DepsFile = HostExtension(line.object.empty() ? source : line.object, ".d");
  }
  if (line.deps.wanted) as.report.DepsFile = line.deps.name;
  ReadEnvironmentDirectories(as);
}
