// tarn_man_page: writes a manual page as it is installed. The page's own text
// stands in docs/man/NAME.1; the synopsis comes from the program's option
// table, and so does the paragraph at the end of OPTIONS that names the short
// letters other programs of the toolkit read otherwise.
//   tarn_man_page docs/man/NAME.1 OUTPUT
#include <iostream>
#include <string>
#include <string_view>

#include "common/files.h"
#include "common/option_tables.h"

namespace {

bool IsSection(std::string_view line) {
  return line.substr(0, 4) == ".SH ";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tarn_man_page PAGE.1 OUTPUT\n";
    return 2;
  }
  const std::string source = argv[1];
  const std::size_t slash = source.rfind('/');
  const std::string file = source.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::string program = file.substr(0, file.find('.'));
  const ProgramOptions* options = FindProgramOptions(program.c_str());
  if (options == nullptr) {
    std::cerr << source << ": no option table for " << program << "\n";
    return 1;
  }
  InputFile in;
  if (!OpenHostInputFile(in, source)) {
    std::cerr << source << ": " << in.error << "\n";
    return 2;
  }

  std::string page;
  bool skipping = false;  // the synopsis written in the page is replaced
  bool inOptions = false;
  const std::string shared = FormatManSharedLetters(*options, AllProgramOptions());
  for (std::string_view line; NextTextLine(in, line);) {
    if (IsSection(line)) {
      if (inOptions) page += shared;
      skipping = false;
      inOptions = line == ".SH OPTIONS";
    }
    if (skipping) continue;
    page.append(line) += '\n';
    if (line == ".SH SYNOPSIS") {
      page += FormatManSynopsis(*options);
      skipping = true;
    }
  }
  if (inOptions) page += shared;
  CloseInputFile(in);

  OutputFile out;
  if (!CreateHostOutputFile(out, argv[2]) || !WriteOutput(out, page) || !CloseOutputFile(out)) {
    std::cerr << argv[2] << ": " << out.error << "\n";
    return 2;
  }
  return 0;
}
