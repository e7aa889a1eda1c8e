// Reading a MUFOM object module: checksums, addresses, the three load modes.
#pragma once

#include <cstdint>

#include "converter/converter_state.h"

// Reads the module up to and including "ME." and leaves the image filled
// (or the bytes already written in stream and unsorted mode). Every error
// ends the run through ConverterFail.
void ReadObjectModule(ConverterRun& run);

// The next significant character: line ends are counted, other control
// characters and bytes from 0x80 up are skipped; the character joins the
// running checksum.
char NextObjectChar(ConverterRun& run);

// A hexadecimal number closed by ".", scaled, masked and offset.
uint32_t ReadObjectAddress(ConverterRun& run);

// The address transformation: MAU scaling, then mask, then offset.
uint32_t TransformAddress(const ConverterRun& run, uint32_t value);
