// Writing the converter's output: raw binary, hex text, Intel hex, Motorola
// S records, DOS executables and TOS programs, plus the image transformations
// and the closing address summary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "converter/converter_messages.h"
#include "converter/converter_state.h"

// Output bytes, in blocks to the file when one is open.
void WriteOutputBytes(ConverterRun& run, std::string_view bytes);
void FlushOutput(ConverterRun& run);

// The default extension of a format (".BIN", ".HEX", ...).
std::string_view FormatExtension(OutputFormat format);
// Bytes per line or record when /L is not given (0 for byte files).
uint16_t DefaultBytesPerLine(OutputFormat format);
bool IsByteFormat(OutputFormat format);

// After reading: the transformations and the format's writer in image mode,
// what stream and unsorted mode leave to the end, then the summary. Nothing
// at all without a section.
void WriteImage(ConverterRun& run);

// Hex text: two digits a byte, a line end after every bytesPerLine bytes
// (none when it is 0).
void WriteHexTextBytes(ConverterRun& run, const uint8_t* bytes, std::size_t n);
// Stream mode: a byte file gets the bytes as they are, hex text their digits.
void WriteStreamBytes(ConverterRun& run, const uint8_t* bytes, std::size_t n);

// Intel or Motorola records. WriteDataRecord writes RecordCount bytes of
// ImageBuffer from position `from` at RecordAddress and advances it.
void WriteDataRecord(ConverterRun& run, std::size_t from);
void WriteHeaderRecord(ConverterRun& run);
void WriteEndRecord(ConverterRun& run);

void WriteAddressSummary(ConverterRun& run);

// The bits of a byte end for end.
uint8_t ReverseBits(uint8_t b);
// The transformations over `length` bytes (even for the two word forms).
void SwapWords(uint8_t* bytes, std::size_t length);
void MirrorWords(uint8_t* bytes, std::size_t length);
void WrapBytes(uint8_t* bytes, std::size_t length);
