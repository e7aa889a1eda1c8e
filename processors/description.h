// The processor description language: a readable source for the .PRO tables
// of the encoder. CompileDescription turns a description into a table;
// DumpTable prints any table back as a description that compiles to the
// same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CompileResult {
  std::vector<uint8_t> table;       // empty when there were errors
  std::vector<std::string> errors;  // "file:line: message", or "file: message"
};

CompileResult CompileDescription(std::string_view text, const std::string& fileName);

// The description of a table that passed CheckProcessorTable.
std::string DumpTable(const std::vector<uint8_t>& table);
