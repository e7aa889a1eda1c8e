// Times whole assemblies of a generated source: 200,000 lines, 20,000
// labels that all begin with the same letter (so all land in one bucket of
// the symbol table), data statements with backward and forward references.
//
//   astarn_bench [lines [labels [options]]]     default 200000 20000 /R
//
// Runs in a scratch directory under /tmp and prints the time of each run.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assembler/driver/driver.h"
#include "assembler/state/assembler.h"
#include "common/console.h"

namespace {

std::string LabelName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "L%05d", i);
  return name;
}

std::string MakeSource(int lines, int labels) {
  std::string s;
  s.reserve(static_cast<size_t>(lines) * 20);
  const int every = lines / labels;
  for (int i = 0; i < lines; ++i) {
    if (i % every == 0 && i / every < labels) {
      s += LabelName(i / every) + ": .8 1,2\r\n";
    } else {
      // References spread over the whole table, half of them forward;
      // 32 bits wide, as the addresses pass 0xFFFF.
      s += "\t.32 " + LabelName(static_cast<int>((i * 7919L) % labels)) + "\r\n";
    }
  }
  s += "\t.END\r\n";
  return s;
}

double TimeRun(const std::vector<std::string>& args, int* code, std::string* tail) {
  Console console = ScriptedConsole("");
  Assembler as;
  as.console = &console;
  auto start = std::chrono::steady_clock::now();
  *code = RunAssembler(as, args);
  auto end = std::chrono::steady_clock::now();
  size_t cut = console.output.rfind("Lines/Symbols");
  *tail = cut == std::string::npos
              ? console.output.substr(console.output.size() > 400 ? console.output.size() - 400 : 0)
              : console.output.substr(cut);
  return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int labels = argc > 2 ? std::atoi(argv[2]) : 20000;
  const std::string options = argc > 3 ? argv[3] : "/R";
  if (lines <= 0 || labels <= 0 || labels > lines || labels > 99999) {
    std::fprintf(stderr, "usage: astarn_bench [lines [labels [options]]]\n");
    return 2;
  }
  char pattern[] = "/tmp/astarn-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const std::filesystem::path dir = pattern;
  const auto oldCwd = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::ofstream(dir / "bench.asm", std::ios::binary) << MakeSource(lines, labels);

  std::printf("source: %d lines, %d labels in one bucket; options %s\n", lines, labels,
              options.c_str());
  for (const std::string& extra : {std::string(""), std::string(" BENCH/L")}) {
    for (int round = 0; round < 3; ++round) {
      int code = 0;
      std::string tail;
      double seconds = TimeRun({"BENCH" + options + extra}, &code, &tail);
      std::printf("astarn BENCH%s%s: %.3f s (exit %d)\n", options.c_str(), extra.c_str(), seconds,
                  code);
      if (round == 0 && code != 0) std::printf("%s\n", tail.c_str());
    }
  }
  std::filesystem::current_path(oldCwd);
  std::filesystem::remove_all(dir);
  return 0;
}
