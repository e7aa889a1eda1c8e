// Names for the rows of a parameterised test, made from what each row
// prints: readable, the same in every build, and plain enough for
// --gtest_filter and ctest -R. Use it as the last argument of
// INSTANTIATE_TEST_SUITE_P; the row type needs a PrintTo or operator<< that
// shows a short label of the row on one line.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>

// A row's label as a test name: letters and digits of its first 40
// characters, each run of anything else one "_", then the row's index, which
// keeps two rows of the same label apart.
inline std::string RowName(const std::string& label, std::size_t index) {
  constexpr std::size_t kLabelLength = 40;
  std::string name;
  for (char c : label.substr(0, kLabelLength)) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  if (name.empty()) name = "row";
  if (name.back() != '_') name += '_';
  return name + std::to_string(index);
}

// Without its own printer a row would print as its bytes, pointers and all.
template <class Row>
concept PrintsItsLabel = requires(const Row& row, std::ostream* os) { PrintTo(row, os); } ||
                         requires(const Row& row, std::ostream& os) { os << row; };

struct RowNames {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    static_assert(PrintsItsLabel<Row>, "give the row type a PrintTo that shows its label");
    return RowName(testing::PrintToString(info.param), info.index);
  }
};
