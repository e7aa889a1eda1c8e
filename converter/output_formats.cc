/*
 * Turns a loaded memory image into one of six output formats, and holds the record and hex text
 * helpers that also work on their own. WriteImage is the closing step: it branches on the load
 * mode and, in image mode, transforms the buffer in place, hands it to one format writer and
 * prints the summary. The bytes written all pass through WriteOutputBytes, which collects them in
 * run.output and flushes once a block is full and a file is open; the last partial block needs a
 * FlushOutput afterwards. The writers share run.writer, where RecordCount is the size of a record
 * for record formats but the bytes already on the line for hex text.
 */
#include "converter/output_formats.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "common/text.h"
#include "converter/converter_messages.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Sending a binary image in pieces lets WriteOutputBytes flush between them, so with a file open
// the whole image is never copied into the pending output first.
constexpr std::size_t kBytePiece = 65000;
constexpr std::size_t kOutputBlock = 64 * 1024;

void WriteBytes(ConverterRun& run, const uint8_t* bytes, std::size_t n) {
  WriteOutputBytes(run, std::string_view(reinterpret_cast<const char*>(bytes), n));
}

// The zeros come from one shared block of 4096: 10000 bytes go out as 4096, 4096 and 1808, and n =
// 0 writes nothing.
void WriteZeros(ConverterRun& run, std::size_t n) {
  static const std::string zeros(4096, '\0');
  while (n > 0) {
    std::size_t piece = std::min(n, zeros.size());
    WriteOutputBytes(run, std::string_view(zeros.data(), piece));
    n -= piece;
  }
}

// Low byte first, keeping only the low 16 bits: 0x12345 is stored as 45 23.
void Put16Low(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

// High byte first, the order the 68000 reads, unlike Put16Low.
void Put32High(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// The two digits of every byte value, so that a byte's digits are copied at once.
constexpr std::array<char, 512> BuildDigitPairs() {
  std::array<char, 512> pairs{};
  for (std::size_t b = 0; b < 256; ++b) {
    // Byte b owns positions 2b and 2b + 1, so the digits of 0x3A stand at 116 and 117.
    pairs[2 * b] = HexDigits[b >> 4];
    pairs[2 * b + 1] = HexDigits[b & 15];
  }
  return pairs;
}
constexpr std::array<char, 512> kDigitPairs = BuildDigitPairs();

// Answers the position behind the two digits. Nothing is terminated or checked here; the caller
// must provide the room.
char* PutDigits(char* at, uint8_t b) {
  std::memcpy(at, &kDigitPairs[2 * std::size_t{b}], 2);
  return at + 2;
}

// A record being written: its text and the sum of the bytes it stands for.
struct RecordText {
  char* at;
  // Covers count, address, type and data bytes, whatever goes through Byte or Data; characters the
  // caller places itself, such as ":" or "S3", stay out.
  uint32_t sum = 0;

  void Byte(uint32_t b) {
    at = PutDigits(at, static_cast<uint8_t>(b));
    sum += b & 0xFF;
  }
  void Address(uint32_t address, int bytes) {
    // Highest byte first: 0x1234 with two bytes gives 12, then 34. Going through Byte puts the
    // address into the sum.
    for (int i = bytes - 1; i >= 0; --i) Byte(address >> (8 * i));
  }
  void Data(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      at = PutDigits(at, bytes[i]);
      sum += bytes[i];
    }
  }
  // The checksum digits and the line end.
  void Close(uint8_t checksum) {
    // Written with PutDigits and not Byte, since the checksum does not count towards its own sum.
    at = PutDigits(at, checksum);
    std::memcpy(at, kLineEnd.data(), kLineEnd.size());
    at += kLineEnd.size();
  }
};

// The longest record line of at most 255 data bytes: "S3", count, four
// address bytes, the data, checksum, line end.
constexpr std::size_t kRecordText = 2 + 2 * (1 + 4 + 255 + 1) + 2;

// Called by both WriteDataRecord and WriteEndRecord, so a pending header comes before whichever
// record is first, even when there is no data. Clearing the flag keeps it to one header.
void WritePendingHeader(ConverterRun& run) {
  if (!run.writer.headerPending) return;
  run.writer.headerPending = false;
  WriteHeaderRecord(run);
}

// Two's complement, so that all the bytes of a record including the checksum add up to 0 modulo
// 256. A sum of 0 gives 0x100, which the cast turns into 0.
uint8_t IntelChecksum(uint32_t sum) {
  return static_cast<uint8_t>(0x100 - (sum & 0xFF));
}

// An Intel HEX record: count, 16-bit address, type, data, checksum.
void WriteIntelRecord(ConverterRun& run, uint32_t address, int type, const uint8_t* data,
                      std::size_t count) {
  char line[kRecordText];
  line[0] = ':';
  RecordText text{line + 1};
  text.Byte(static_cast<uint32_t>(count));
  // Only the low 16 bits fit here; WriteIntelData announces the upper half in a record of its own.
  text.Address(address, 2);
  text.Byte(static_cast<uint32_t>(type));
  text.Data(data, count);
  // Bytes 01 02 at 0x0100 sum to 02 + 01 + 00 + 00 + 01 + 02 = 06, so the line is
  // ":020100000102FA".
  text.Close(IntelChecksum(text.sum));
  run.writer.RecordSum = static_cast<uint16_t>(text.sum);
  WriteOutputBytes(run, std::string_view(line, static_cast<std::size_t>(text.at - line)));
}

// Data records carry 16 address bits. Above 64 KB an extended linear
// address record (type 04) gives the upper 16 bits whenever they change, and
// no record crosses a 64 KB boundary; below 64 KB nothing is added.
void WriteIntelData(ConverterRun& run, const uint8_t* data, std::size_t count) {
  RecordWriterState& w = run.writer;
  std::size_t done = 0;
  // The body runs at least once, so a count of 0 still writes one empty data record.
  do {
    const uint32_t address = w.RecordAddress;
    const auto upper = static_cast<uint16_t>(address >> 16);
    // The upper half last announced stays in force for the records that follow, across calls too,
    // so it is kept in the writer state and sent again only on a change.
    if (upper != w.upperAddress) {
      const uint8_t bytes[2] = {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)};
      WriteIntelRecord(run, 0, 4, bytes, 2);
      w.upperAddress = upper;
    }
    // Ends the piece at the 64 KB boundary. 32 bytes at 0x1FFF0 become 16 at FFF0, then an address
    // record with 0002, then 16 at 0000.
    const std::size_t piece = std::min<std::size_t>(count - done, 0x10000 - (address & 0xFFFF));
    WriteIntelRecord(run, address, 0, data + done, piece);
    w.RecordAddress += static_cast<uint32_t>(piece);
    done += piece;
    ProgressMark(run, '-');
  } while (done < count);
}

// Ones' complement: an S9 record with address 0 has the sum 03 and the checksum FC.
uint8_t MotorolaChecksum(uint32_t sum) {
  return static_cast<uint8_t>(~sum & 0xFF);
}

// A Motorola record into `line` (room for its data and kRecordText - 255
// more): "S", the type digit, count, address, data, checksum. Answers its length.
std::size_t FormatMotorolaRecord(ConverterRun& run, char* line, char type, uint32_t address,
                                 int addressBytes, const uint8_t* data, std::size_t count) {
  line[0] = 'S';
  line[1] = type;
  RecordText text{line + 2};
  // The count covers address, data and checksum but not itself: 32 data bytes with a four-byte
  // address give 32 + 4 + 1 = 37, written as 25.
  text.Byte(static_cast<uint32_t>(count + static_cast<std::size_t>(addressBytes) + 1));
  text.Address(address, addressBytes);
  text.Data(data, count);
  text.Close(MotorolaChecksum(text.sum));
  run.writer.RecordSum = static_cast<uint16_t>(text.sum);
  return static_cast<std::size_t>(text.at - line);
}

// Ends a line that was begun but not filled. A line that came out full already has its line end
// and left RecordCount at 0, so no empty line follows.
void CloseHexLine(ConverterRun& run) {
  if (run.settings.bytesPerLine != 0 && run.writer.RecordCount > 0) {
    WriteOutputBytes(run, kLineEnd);
    run.writer.RecordCount = 0;
  }
}

void WriteBinaryImage(ConverterRun& run) {
  const ConverterSettings& s = run.settings;
  ImageState& im = run.image;
  RecordWriterState& w = run.writer;
  if (s.wantHeader) {
    if (s.verbose) ConsoleText(run, "Write header (256 bytes)\n");
    // The buffer is shared with the EXE and TOS writers, so it is cleared before the three fields
    // are set.
    w.headerBuffer.fill(0);
    Put16Low(&w.headerBuffer[0], im.FirstAddress);
    Put16Low(&w.headerBuffer[2], im.ImageLength);
    Put16Low(&w.headerBuffer[4], im.EntryAddress);
    if (s.byteFile) {
      WriteBytes(run, w.headerBuffer.data(), 256);
    } else {
      WriteHexTextBytes(run, w.headerBuffer.data(), 256);
    }
    ProgressMark(run, '-');
  }
  const uint8_t* image = im.ImageBuffer.data();
  if (s.byteFile) {
    for (std::size_t done = 0; done < im.ImageLength;) {
      std::size_t piece = std::min<std::size_t>(kBytePiece, im.ImageLength - done);
      WriteBytes(run, image + done, piece);
      done += piece;
    }
    return;
  }
  for (std::size_t done = 0; done < im.ImageLength;) {
    const std::size_t piece = std::min<std::size_t>(256, im.ImageLength - done);
    // The line position carries over from the header: with 39 bytes a line, 256 header bytes leave
    // 22 on the open line, and the first 17 image bytes complete it.
    WriteHexTextBytes(run, image + done, piece);
    done += piece;
    if (piece == 256) ProgressMark(run, '-');
  }
  CloseHexLine(run);
}

void WriteRecordImage(ConverterRun& run) {
  ImageState& im = run.image;
  RecordWriterState& w = run.writer;
  // At least 1, because the loop below steps by this value and would not end with 0.
  uint16_t perRecord = std::max<uint16_t>(run.settings.bytesPerLine, 1);
  if (run.settings.format == FormatMotorola) WriteHeaderRecord(run);
  w.RecordAddress = im.FirstAddress;
  for (std::size_t from = 0; from < im.ImageLength; from += perRecord) {
    // The last record takes what is left: 100 bytes at 32 a record give 32, 32, 32 and 4. An empty
    // image gives no data record, only the end record.
    w.RecordCount = static_cast<uint16_t>(std::min<std::size_t>(perRecord, im.ImageLength - from));
    WriteDataRecord(run, from);
  }
  w.RecordCount = 0;
  WriteEndRecord(run);
}

std::string Hex16(uint32_t value) {
  return "16'" + HexText(value, 4);
}
std::string Hex32(uint32_t value) {
  return "16'" + HexText(value, 8);
}

void WriteExe(ConverterRun& run) {
  const ConverterSettings& s = run.settings;
  ImageState& im = run.image;
  if (im.FirstAddress != 0) {
    ConsoleText(run, "Load address <> 0 ! Use .LOC 0\n");
    run.writer.refused = true;
    return;
  }
  // Rounded up to whole paragraphs of 16 bytes: 4660 bytes take 292.
  const uint32_t codeParagraphs = (im.ImageLength + 15) / 16;
  const uint32_t stack = s.stackParagraphs;
  const uint32_t data = s.exeStructure == 2 ? s.dataParagraphs : 0;
  const uint32_t entry = im.EntryAddress & 0xFFFF;
  uint32_t fileParagraphs = codeParagraphs, ss = codeParagraphs, cs = 0, alloc = stack;
  // By default the stack lies behind the code and exists only as memory requested from DOS.
  // Structure 1 stores it in the file ahead of the code, so SS is 0, CS moves up by the stack size
  // and nothing extra is requested. Structure 2 requests the data paragraphs on top of the stack.
  if (s.exeStructure == 1) {
    fileParagraphs = stack + codeParagraphs;
    ss = 0;
    cs = stack;
    alloc = 0;
  } else if (s.exeStructure == 2) {
    alloc = stack + data;
  }
  const uint32_t sp = stack * 16;
  // In paragraphs, with 32 for the header. 292 code paragraphs make 324, which is 5184 bytes: 11
  // pages of 512 with 64 bytes in the last. A remainder of 0 stands for a full last page.
  const uint32_t total = 32 + fileParagraphs;
  const uint32_t lastPage = (total % 32) * 16;
  const uint32_t pages = (total + 31) / 32;

  auto& h = run.writer.headerBuffer;
  h.fill(0);
  h[0] = 'M';
  h[1] = 'Z';
  Put16Low(&h[2], lastPage);
  Put16Low(&h[4], pages);
  Put16Low(&h[6], 0);
  // DOS finds the code at this many paragraphs into the file, so the 32 must agree with the size
  // of headerBuffer, which is written whole below.
  Put16Low(&h[8], 32);
  Put16Low(&h[10], alloc);
  Put16Low(&h[12], alloc);
  Put16Low(&h[14], ss);
  Put16Low(&h[16], sp);
  Put16Low(&h[18], 0);
  Put16Low(&h[20], entry);
  Put16Low(&h[22], cs);
  Put16Low(&h[24], 0x20);
  Put16Low(&h[26], 0);

  ConsoleText(run, "Number of bytes in the last page (= 512 bytes): " + Hex16(lastPage) + "\n");
  ConsoleText(run, "Size of .EXE (pages incl. header): " + Hex16(pages) + "\n");
  ConsoleText(run, "Header size (x 16 bytes): " + Hex16(32) + "\n");
  ConsoleText(run, "MINALLOC = MAXALLOC (x 16 bytes): " + Hex16(alloc) + "\n");
  ConsoleText(run, "SS:SP: " + Hex16(ss) + ":" + HexText(sp, 4) + "\n");
  ConsoleText(run, "CS:IP: " + Hex16(cs) + ":" + HexText(entry, 4) + "\n");

  // The total goes on counting across flushes, so the difference at the end is the size of this
  // program alone.
  const uint64_t start = run.output.total;
  ConsoleText(run, "h");
  WriteBytes(run, h.data(), h.size());
  if (s.exeStructure == 1) {
    ConsoleText(run, "s");
    WriteZeros(run, std::size_t{stack} * 16);
  }
  ConsoleText(run, "c");
  WriteBytes(run, im.ImageBuffer.data(), im.ImageLength);
  // Fills the last code paragraph: 4660 bytes need 12 zeros to reach 292 * 16. The outer remainder
  // turns 16 into 0 when the length already fits.
  WriteZeros(run, (16 - im.ImageLength % 16) % 16);
  ConsoleText(run, "   " + std::to_string(run.output.total - start) + " bytes written");
}

void WriteTos(ConverterRun& run) {
  ImageState& im = run.image;
  // The checks collect their result instead of returning at once, so that one run reports every
  // reason for the refusal.
  bool refused = false;
  if (im.FirstAddress != 0) {
    ConsoleText(run, "Load address <> 0 ! Use .LOC 0\n");
    refused = true;
  }
  if (im.EntryAddress != 0) {
    ConsoleText(run, "Start address <> 0 ! Program must start at 0\n");
    refused = true;
  }
  if (im.ImageLength == 0) {
    ConsoleText(run, "Length is zero !\n");
    refused = true;
  }
  if (refused) {
    run.writer.refused = true;
    return;
  }
  // The text length is rounded up to an even number, 5 to 6; the extra byte is written as a zero
  // below.
  const uint32_t text = (im.ImageLength + 1) & ~uint32_t{1};

  auto& h = run.writer.headerBuffer;
  h.fill(0);
  h[0] = 0x60;
  h[1] = 0x1A;
  // The remaining header fields keep the zeros from the fill.
  Put32High(&h[2], text);

  ConsoleText(run, "Text length:             " + Hex32(text) + "\n");
  ConsoleText(run, "Relocation table length: " + Hex32(6) + "\n");
  ConsoleText(run, "Header size:             " + Hex32(0x1C) + "\n");
  ConsoleText(run, "Program size:            " + Hex32(text) + "\n");
  ConsoleText(run, "File size:               " + Hex32(text + 34) + "\n");

  const uint64_t start = run.output.total;
  ConsoleText(run, "h");
  WriteBytes(run, h.data(), 28);
  ConsoleText(run, "c");
  WriteBytes(run, im.ImageBuffer.data(), im.ImageLength);
  ConsoleText(run, "s");
  // The padding byte of an odd text, then the 6 bytes reported as relocation table. For 5 bytes
  // the file has 28 + 5 + 7 = 40 bytes, the text + 34 shown above.
  WriteZeros(run, (im.ImageLength % 2) + 6);
  ConsoleText(run, "   " + std::to_string(run.output.total - start) + " bytes written");
}

}  // namespace

void WriteOutputBytes(ConverterRun& run, std::string_view bytes) {
  run.output.bytes += bytes;
  run.output.total += bytes.size();
  // Without a file the bytes simply stay in run.output.bytes.
  if (run.output.toFile && run.output.bytes.size() >= kOutputBlock) FlushOutput(run);
}

void FlushOutput(ConverterRun& run) {
  OutputSink& out = run.output;
  if (!out.toFile || out.bytes.empty()) return;
  if (!WriteOutput(out.file, out.bytes)) {
    ConverterIoFail(run, "writing " + out.file.name + ": " + out.file.error);
  }
  out.bytes.clear();
}

std::string_view FormatExtension(OutputFormat format) {
  switch (format) {
    case FormatBinary:
    case FormatHex:
      return ".BIN";
    case FormatIntel:
      return ".HEX";
    case FormatMotorola:
      return ".FRS";
    case FormatExe:
      return ".EXE";
    case FormatTos:
      return ".TOS";
  }
  return ".BIN";
}

uint16_t DefaultBytesPerLine(OutputFormat format) {
  switch (format) {
    case FormatHex:
      // 78 digits and the two line end characters make 80 characters a line.
      return 39;
    case FormatIntel:
    case FormatMotorola:
      return 32;
    default:
      return 0;
  }
}

bool IsByteFormat(OutputFormat format) {
  return format == FormatBinary || format == FormatExe || format == FormatTos;
}

uint8_t ReverseBits(uint8_t b) {
  uint8_t r = 0;
  // Bit i moves to bit 7 - i: 0x12 becomes 0x48.
  for (int i = 0; i < 8; ++i) r = static_cast<uint8_t>(r | (((b >> i) & 1) << (7 - i)));
  return r;
}

void SwapWords(uint8_t* bytes, std::size_t length) {
  // Stopping at i + 1 < length leaves the last byte of an odd length untouched.
  for (std::size_t i = 0; i + 1 < length; i += 2) std::swap(bytes[i], bytes[i + 1]);
}

// Reverses all 16 bits of a word, which means swapping its bytes and reversing each: 12 34 becomes
// 2C 48.
void MirrorWords(uint8_t* bytes, std::size_t length) {
  for (std::size_t i = 0; i + 1 < length; i += 2) {
    uint8_t x = bytes[i];
    bytes[i] = ReverseBits(bytes[i + 1]);
    bytes[i + 1] = ReverseBits(x);
  }
}

void WrapBytes(uint8_t* bytes, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) bytes[i] = ReverseBits(bytes[i]);
}

void WriteHexTextBytes(ConverterRun& run, const uint8_t* bytes, std::size_t n) {
  RecordWriterState& w = run.writer;
  const uint16_t perLine = run.settings.bytesPerLine;
  // The text of many bytes, line ends included, goes out at once.
  char text[4096];
  char* at = text;
  while (n > 0) {
    const auto room = static_cast<std::size_t>(text + sizeof text - at - kLineEnd.size()) / 2;
    if (room == 0) {
      WriteOutputBytes(run, std::string_view(text, static_cast<std::size_t>(at - text)));
      at = text;
      continue;
    }
    // The bytes up to the next line end, as many as there is room for.
    std::size_t stretch = n;
    // At least 1, so the loop advances even if RecordCount comes in at or above the line length.
    if (perLine != 0) stretch = std::min<std::size_t>(n, std::max(perLine - w.RecordCount, 1));
    stretch = std::min(stretch, room);
    for (std::size_t i = 0; i < stretch; ++i) at = PutDigits(at, bytes[i]);
    bytes += stretch;
    n -= stretch;
    w.RecordCount = static_cast<uint16_t>(w.RecordCount + stretch);
    if (perLine != 0 && w.RecordCount >= perLine) {
      std::memcpy(at, kLineEnd.data(), kLineEnd.size());
      at += kLineEnd.size();
      w.RecordCount = 0;
    }
  }
  if (at > text) WriteOutputBytes(run, std::string_view(text, static_cast<std::size_t>(at - text)));
}

void WriteStreamBytes(ConverterRun& run, const uint8_t* bytes, std::size_t n) {
  if (run.settings.byteFile) {
    WriteBytes(run, bytes, n);
  } else {
    WriteHexTextBytes(run, bytes, n);
  }
}

namespace {

// An S1 record carries 16 address bits, an S2 record 24: an address beyond
// them would be written cut, and the image would load at the wrong place.
void RequireRecordAddress(ConverterRun& run, uint32_t address) {
  const int type = run.settings.sRecordType;
  // The limit is 0x10000 for S1 and 0x1000000 for S2. Type 3 has to leave first: it holds any
  // 32-bit address, and its shift by 32 would be undefined.
  if (type >= 3 || address < (1u << (8 * (type + 1)))) return;
  ConverterAddressFail(run, address, type);
}

}  // namespace

void WriteDataRecord(ConverterRun& run, std::size_t from) {
  RecordWriterState& w = run.writer;
  WritePendingHeader(run);
  const ImageState& im = run.image;
  // `from` must not lie beyond the buffer's end, or the unsigned difference wraps round.
  const std::size_t count = std::min<std::size_t>(w.RecordCount, im.ImageBuffer.size() - from);
  const uint8_t* data = im.ImageBuffer.data() + from;
  if (run.settings.format != FormatMotorola) {
    WriteIntelData(run, data, count);
    return;
  }
  const int type = run.settings.sRecordType;
  // The last byte decides, not the first: an S1 record may start at 0xFFF0 with 16 bytes but not
  // with 17. A count of 0 is left out because count - 1 would wrap.
  if (count != 0) RequireRecordAddress(run, w.RecordAddress + static_cast<uint32_t>(count - 1));
  char line[kRecordText];
  const std::size_t length = FormatMotorolaRecord(run, line, static_cast<char>('0' + type),
                                                  w.RecordAddress, type + 1, data, count);
  WriteOutputBytes(run, std::string_view(line, length));
  w.RecordAddress += static_cast<uint32_t>(count);
  ProgressMark(run, '-');
}

void WriteHeaderRecord(ConverterRun& run) {
  if (run.settings.format != FormatMotorola) return;
  const std::string& name = run.driver.inputName;
  // The record's data is the input file's name, whose length has no fixed limit, so the line is
  // sized from it and not by kRecordText alone.
  std::string line(name.size() + kRecordText, '\0');
  const std::size_t length = FormatMotorolaRecord(
      run, line.data(), '0', 0, 2, reinterpret_cast<const uint8_t*>(name.data()), name.size());
  WriteOutputBytes(run, std::string_view(line.data(), length));
}

void WriteEndRecord(ConverterRun& run) {
  WritePendingHeader(run);
  const uint32_t entry = run.image.EntryAddress;
  if (run.settings.format == FormatMotorola) {
    const int type = run.settings.sRecordType;
    RequireRecordAddress(run, entry);
    char line[kRecordText];
    // The end record's type matches the data records' address width: S1 ends with S9, S2 with S8,
    // S3 with S7.
    const std::size_t length = FormatMotorolaRecord(run, line, static_cast<char>('0' + 10 - type),
                                                    entry, type + 1, nullptr, 0);
    WriteOutputBytes(run, std::string_view(line, length));
    return;
  }
  // The end record below has only 16 address bits, so a longer start address goes out ahead of it.
  if (entry > 0xFFFF) {
    // The whole start address goes in a start linear address record (type 05).
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(entry >> (24 - 8 * i));
    WriteIntelRecord(run, 0, 5, bytes, 4);
  }
  WriteIntelRecord(run, entry, 1, nullptr, 0);
}

void WriteAddressSummary(ConverterRun& run) {
  const ImageState& im = run.image;
  // In stream mode the length comes from how far StreamAddress has moved past the first address.
  const uint32_t length =
      im.mode == StreamMode ? im.StreamAddress - im.FirstAddress : im.ImageLength;
  ConsoleText(run, "\nFirst address: " + HexText(im.FirstAddress, 8) + "\nLast address:  " +
                       HexText(im.EndAddress, 8) + "\nLength:        " + HexText(length, 8) + "\n");
}

void WriteImage(ConverterRun& run) {
  const ConverterSettings& s = run.settings;
  ImageState& im = run.image;
  if (!im.SectionSeen) return;
  if (im.mode == UnsortedMode) {
    WriteAddressSummary(run);
    return;
  }
  if (s.verbose) {
    ConsoleText(run, "Write binary to file\n");
    if (s.wordSwap) ConsoleText(run, "Word swap\n");
    if (s.wordMirror) ConsoleText(run, "Word mirror\n");
    if (s.wrapByte) ConsoleText(run, "Wrap byte\n");
  }
  if (im.mode == StreamMode) {
    // In stream mode the bytes have already been written, so a transformation asked for can no
    // longer be applied.
    if (s.wordSwap || s.wordMirror || s.wrapByte) ConverterFail(run, 11);
    if (!s.byteFile) CloseHexLine(run);
    WriteAddressSummary(run);
    return;
  }
  // Cut to the bytes really held and stored back, so that the writers and the summary use a length
  // that stays inside ImageBuffer.
  const uint32_t length =
      static_cast<uint32_t>(std::min<std::size_t>(im.ImageLength, im.ImageBuffer.size()));
  im.ImageLength = length;
  uint8_t* image = im.ImageBuffer.data();
  if ((s.wordSwap || s.wordMirror) && length % 2 != 0) ConverterFail(run, 12);
  // These change ImageBuffer itself, so a second WriteImage would transform it again. They combine
  // in this order: word swap and word mirror together leave each byte in its place with its bits
  // reversed.
  if (s.wordSwap) SwapWords(image, length);
  if (s.wordMirror) MirrorWords(image, length);
  if (s.wrapByte) WrapBytes(image, length);
  switch (s.format) {
    case FormatBinary:
    case FormatHex:
      WriteBinaryImage(run);
      break;
    case FormatIntel:
    case FormatMotorola:
      WriteRecordImage(run);
      break;
    case FormatExe:
      WriteExe(run);
      break;
    case FormatTos:
      WriteTos(run);
      break;
  }
  WriteAddressSummary(run);
}
