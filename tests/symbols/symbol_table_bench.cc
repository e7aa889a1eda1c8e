// Measures the symbol table with one bucket holding many names: pass 1
// defines the labels in a given order, pass 2 finds them again, and the
// uses of a 200,000-line source are looked up. Prints the times.
//
//   symbol_table_bench [labels] [uses]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "assembler/source/predefined.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/console.h"

namespace {

// The steady clock never goes back, so a change of the system time cannot spoil a measurement.
double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

// Every order gets a new Assembler, so no run finds symbols of the one before. The predefined
// symbols are entered before the clock starts.
void Run(const char* title, const std::vector<std::string>& names, int uses) {
  Console console = ScriptedConsole("");
  Assembler as;
  as.console = &console;
  EnterPredefinedSymbols(as);

  auto start = std::chrono::steady_clock::now();
  // EnterPredefinedSymbols leaves SecondPass true, and in that state a new name would stop the run
  // instead of being inserted.
  as.SecondPass = false;
  for (const std::string& name : names) {
    as.NameBuffer = name;
    // EnterSymbol takes its name from NameBuffer and makes the symbol current; DefineSymbol then
    // works on that symbol, so the order matters.
    EnterSymbol(as);
    DefineSymbol(as, KindAddress);
  }
  const double pass1 = Milliseconds(start);

  start = std::chrono::steady_clock::now();
  as.SecondPass = true;
  for (const std::string& name : names) {
    as.NameBuffer = name;
    EnterSymbol(as);
    DefineSymbol(as, KindAddress);
  }
  for (int i = 0; i < uses; ++i) {
    // Goes round the names in their order of definition: 200000 uses of 20000 labels look up each
    // name ten times.
    as.NameBuffer = names[static_cast<size_t>(i) % names.size()];
    EnterSymbol(as);
  }
  const double pass2 = Milliseconds(start);
  std::printf("%-11s %6zu labels: pass 1 %8.2f ms, pass 2 with %d uses %8.2f ms\n", title,
              names.size(), pass1, uses, pass2);
}

}  // namespace

int main(int argc, char** argv) {
  const int labels = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int uses = argc > 2 ? std::atoi(argv[2]) : 200000;
  std::vector<std::string> names;
  for (int i = 0; i < labels; ++i) {
    char name[16];
    // Starting at 100000 gives equally long numbers up to 900000 labels, so the order of the names
    // as text is that of the numbers.
    std::snprintf(name, sizeof name, "L%d", 100000 + i);
    names.push_back(name);
  };

  Run("ascending", names, uses);
  std::vector<std::string> order(names.rbegin(), names.rend());
  Run("descending", order, uses);
  order = names;
  // The fixed seed repeats the same order in each run, which keeps the times comparable.
  std::shuffle(order.begin(), order.end(), std::mt19937(1));
  Run("random", order, uses);
  return 0;
}
