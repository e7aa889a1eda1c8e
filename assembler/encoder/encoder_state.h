// The processor description in force and the settings taken from it. One
// instance lives in the assembler state for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EncoderState {
  bool ProcessorLoaded = false;
  std::string ProcessorFileName;        // the file as it was found
  std::vector<uint8_t> ProcessorTable;  // the loaded table; empty before .PROC
  bool SecondBaseByte = false;          // mnemonic entries carry base2
  bool WordAlign = false;               // instructions start at even addresses
  int AddressUnits = 2;                 // address size for the object module
  uint16_t ProcSelection = 0;           // variant selection (8 bits used)
  int32_t ProcValues[4] = {};
  // Lookup of the mnemonic index, built on first use from the table: open
  // addressing on (length, first 8 characters), the offset of each list
  // entry + 1 in a slot (0 = empty). Only the first entry of a name is kept.
  std::vector<uint32_t> MnemonicSlots;
  bool MnemonicSlotsReady = false;
};
