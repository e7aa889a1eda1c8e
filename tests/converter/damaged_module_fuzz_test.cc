// Random damage to good modules: every run ends normally or with one of the
// numbered messages, never with a crash, a hang or an unbounded output.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/converter/converter_test_support.h"
#include "tests/converter/muf_builder.h"

namespace {

// Four starting modules: a short one with a start address, one with gaps between its records, one
// whose header takes a third argument, and 100 counting bytes at 0.
std::vector<std::string> GoodModules() {
  uint32_t start = 0x1234;
  // The count 3A is hexadecimal for the 58 letters that follow it. The section covers 0x1000 to
  // 0x12FF, so the single byte placed at 0x12FF is its very last one.
  std::string gaps = muf::Header(0x1000, 0x300) + "CO3,3A" + std::string(58, 'T') + ".CS.\r\n" +
                     muf::At(0x1000, muf::Counting(40)) + muf::Continue({1, 2, 3}) +
                     muf::At(0x1100, muf::Counting(32, 0x80)) + muf::At(0x12FF, {0xEE}) +
                     muf::EndAt(start);
  return {
      muf::Module(0x64, {1, 2, 3}, &start),
      gaps,
      muf::Header(0x40, 8, 16) + muf::At(0x40, muf::Counting(16)) + muf::End(),
      muf::Module(0, muf::Counting(100)),
  };
}

// A run that stops must do so with a message of the table.
void ExpectCleanEnd(ConverterRun& run, int fail, const std::string& module) {
  // Convert answers -1 for a run that no message stopped, and such a run needs no text on the
  // console.
  if (fail < 0) return;
  // A fatal assertion leaves just this helper, not the test that called it, so a caller that wants
  // to stop must ask HasFatalFailure itself.
  ASSERT_FALSE(ConverterMessage(fail).empty()) << fail << "\n" << module;
  EXPECT_NE(run.console.output.find("*** " + std::string(ConverterMessage(fail))),
            std::string::npos);
}

// Formats without stream mode, so that no damaged address can ask for
// gigabytes of fill.
ConverterRun RunFor(int variant) {
  // Intel and Motorola stand here twice: places 6 and 7 are the unsorted runs. Variant 14, for
  // example, gives 14 % 8 = 6, Intel unsorted, with 14 % 5 = 4 (no word swap) and S record type 1
  // + 14 % 3 = 3. The divisors 8, 5 and 3 share no factor, so the settings repeat after 120
  // variants.
  static const OutputFormat formats[] = {FormatBinary, FormatHex, FormatIntel, FormatMotorola,
                                         FormatExe,    FormatTos, FormatIntel, FormatMotorola};
  ConverterRun run = FreshRun(formats[variant % 8]);
  run.settings.wantHeader = true;
  run.settings.unsorted = variant % 8 >= 6;
  run.settings.wordSwap = variant % 5 == 0;
  run.settings.wrapByte = variant % 3 == 0;
  run.settings.sRecordType = 1 + variant % 3;
  run.settings.exeStructure = 1 + variant % 3;
  run.settings.stackParagraphs = 4;
  return run;
}

TEST(DamagedModules, EveryTruncationEndsWithAMessage) {
  int variant = 0;
  for (const std::string& good : GoodModules()) {
    // Every cut before the end of "ME." leaves the module unfinished.
    const std::size_t end = good.rfind("ME.") + 2;
    // The longest cut still lacks the final dot of "ME.". A normal end (-1) is therefore a failure
    // here too.
    for (std::size_t cut = 0; cut <= end; ++cut) {
      std::string module = good.substr(0, cut);
      ConverterRun run = RunFor(variant++);
      int fail = Convert(run, module);
      EXPECT_TRUE(fail == 6 || fail == 9) << fail << " at " << cut << "\n" << module;
      ExpectCleanEnd(run, fail, module);
    }
  }
}

TEST(DamagedModules, RandomMutationsEndCleanly) {
  // The fixed seed gives the same sequence of numbers on each run, so a failing trial can be
  // repeated.
  std::mt19937 random(20240611);
  const std::vector<std::string> goods = GoodModules();
  const std::string interesting = "0123456789ABCDEF.,:;MELDCSAPGT\r\n \x01\x7F\x80\xFF";
  for (int trial = 0; trial < 20000; ++trial) {
    std::string module = goods[random() % goods.size()];
    int edits = 1 + static_cast<int>(random() % 4);
    // An erase can empty the module, and the remainder by its size would then divide by zero.
    for (int e = 0; e < edits && !module.empty(); ++e) {
      std::size_t at = random() % module.size();
      // Half of the characters come from the module's own alphabet and a few edge bytes, so that
      // more of the damage gets past the first checks of the reader.
      char c = random() % 2 ? interesting[random() % interesting.size()]
                            : static_cast<char>(random() % 256);
      switch (random() % 4) {
        case 0:
          module[at] = c;
          break;
        case 1:
          module.insert(at, 1, c);
          break;
        case 2:
          module.erase(at, 1 + random() % 8);
          break;
        default:
          // Copies up to 39 characters of the module to another place, which can double or split
          // records.
          module.insert(at, module.substr(random() % module.size(), random() % 40));
          break;
      }
    }
    ConverterRun run = RunFor(trial);
    int fail = Convert(run, module);
    ExpectCleanEnd(run, fail, module);
    ASSERT_LE(run.output.bytes.size(), 600'000u) << module;
    // Ends the trials when ExpectCleanEnd met a number without a message.
    if (HasFatalFailure()) return;
  }
}

TEST(DamagedModules, PureJunkEndsCleanly) {
  std::mt19937 random(77);
  for (int trial = 0; trial < 2000; ++trial) {
    // The length runs from 0 to 399, so empty input is among the trials.
    std::string junk(random() % 400, '\0');
    for (char& c : junk) c = static_cast<char>(random() % 256);
    ConverterRun run = RunFor(trial);
    int fail = Convert(run, junk);
    ExpectCleanEnd(run, fail, junk);
  }
}

}  // namespace
