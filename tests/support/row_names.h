// Names for the rows of a parameterised test, made from a label of each
// row: readable, the same in every build, and plain enough for
// --gtest_filter and ctest -R. Use it as the last argument of
// INSTANTIATE_TEST_SUITE_P. A row is labelled by its `what` field, or else
// by its PrintTo or operator<<, which shows a short label on one line.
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
concept HasPrintTo = requires(const Row& row, std::ostream* os) {
  PrintTo(row, os);
};
template <class Row>
concept HasOutputOperator = requires(const Row& row, std::ostream& os) {
  os << row;
};

// A row's label: its `what` when it has one, else what it prints.
template <class Row>
std::string RowLabel(const Row& row) {
  if constexpr (requires { std::string(row.what); }) {
    return row.what;
  } else {
    static_assert(HasPrintTo<Row> || HasOutputOperator<Row>,
                  "give the row type a `what` or a PrintTo");
    return testing::PrintToString(row);
  }
}

struct RowNames {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return RowName(RowLabel(info.param), info.index);
  }
};
