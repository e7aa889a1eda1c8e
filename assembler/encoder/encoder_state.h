// Placeholder: the encoder's state; owned and filled in by the encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EncoderState {
  bool ProcessorLoaded = false;
  std::string ProcessorFileName;
  std::vector<uint8_t> ProcessorTable;
  bool SecondBaseByte = false;
  bool WordAlign = false;
  int AddressUnits = 2;
  uint16_t ProcSelection = 0;
  int32_t ProcValues[4] = {};
};
