#include "converter/object_reader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/text.h"
#include "converter/converter_messages.h"
#include "converter/hex_words.h"
#include "converter/output_formats.h"

namespace {

constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A record is read twice: checked first, with no effect but an error, then
// acted on. Fields are shown and marks written only the second time.
bool Acting(const ConverterRun& run) {
  return !run.reader.checking;
}

bool Verbose(const ConverterRun& run) {
  return run.settings.verbose && Acting(run);
}

// A module field on the console: a new line and its label.
void ShowField(ConverterRun& run, std::string_view label) {
  if (!Verbose(run)) return;
  std::string text(1, '\n');
  text += label;
  ConsoleText(run, text);
}

void ShowText(ConverterRun& run, std::string_view text) {
  if (Verbose(run)) ConsoleText(run, text);
}

// NextObjectChar for the common case, a printable byte already in the block.
inline char NextChar(ConverterRun& run) {
  ObjectInput& in = run.input;
  if (in.pos < in.block.size()) {
    const auto b = static_cast<unsigned char>(in.block[in.pos]);
    if (b >= 0x20 && b < 0x80) {
      ++in.pos;
      run.reader.ObjectChecksum = static_cast<uint8_t>((run.reader.ObjectChecksum + b) & 0x7F);
      return static_cast<char>(b);
    }
  }
  return NextObjectChar(run);
}

void Expect(ConverterRun& run, char wanted) {
  if (NextChar(run) != wanted) ConverterFail(run, 3);
}

// Reads a text up to "." (or also "," when commaEnds), showing it with
// verbose; answers the character that closed it.
char ReadObjectText(ConverterRun& run, bool commaEnds) {
  std::string shown;
  for (;;) {
    char c = NextChar(run);
    if (c == '.' || (commaEnds && c == ',')) {
      ShowText(run, shown);
      return c;
    }
    if (Verbose(run)) {
      shown += c;
      if (shown.size() >= 255) {
        ShowText(run, shown);
        shown.clear();
      }
    }
  }
}

// Two hexadecimal digits: a count or a checksum.
int ReadObjectCount(ConverterRun& run) {
  int high = HexValue(NextChar(run));
  if (high < 0) ConverterFail(run, 0);
  int low = HexValue(NextChar(run));
  if (low < 0) ConverterFail(run, 0);
  return high * 16 + low;
}

// `count` characters of a counted string, shown with verbose.
void ReadCountedText(ConverterRun& run, int count) {
  std::string shown;
  for (int i = 0; i < count; ++i) {
    char c = NextChar(run);
    if (Verbose(run)) shown += c;
  }
  ShowText(run, shown);
}

// Hex digits up to the first non-digit, which must be ".".
uint32_t ReadHexNumber(ConverterRun& run) {
  uint32_t value = 0;
  int digits = 0;
  for (;;) {
    char c = NextChar(run);
    int d = HexValue(c);
    if (d < 0) {
      if (c != '.') ConverterFail(run, 3);
      return value;
    }
    if (++digits > 8) ConverterFail(run, 7);
    value = value * 16 + static_cast<uint32_t>(d);
  }
}

// A section size: scaled, but not masked or offset; with a mask the size is
// the mask's range. Kept wider than 32 bits so that no size wraps to a small one.
uint64_t ReadObjectSize(ConverterRun& run) {
  uint64_t size = ReadHexNumber(run);
  if (run.image.MauScale > 1) size *= run.image.MauScale;
  if (run.settings.maskGiven) size = uint64_t{run.settings.mask} + 1;
  return size;
}

// The bytes that go to the output in stream mode, gaps included, with a "."
// on the console whenever the address passes a multiple of 1024.
void StreamBytes(ConverterRun& run, const uint8_t* bytes, std::size_t n) {
  WriteStreamBytes(run, bytes, n);
  ImageState& im = run.image;
  const uint64_t before = im.StreamAddress;
  im.StreamAddress = static_cast<uint32_t>(before + n);
  for (uint64_t marks = ((before + n) >> 10) - (before >> 10); marks > 0; --marks) {
    ProgressMark(run, '.');
  }
}

// A gap in stream mode: fill bytes up to address `a`.
void StreamFillTo(ConverterRun& run, uint32_t a) {
  std::array<uint8_t, 1024> fill;
  fill.fill(run.settings.fillByte);
  while (run.image.StreamAddress < a) {
    StreamBytes(run, fill.data(), std::min<std::size_t>(fill.size(), a - run.image.StreamAddress));
  }
}

void OpenImage(ConverterRun& run, uint32_t a) {
  ImageState& im = run.image;
  RecordWriterState& w = run.writer;
  // A record still pending belongs to the bytes before this point.
  if (im.mode == UnsortedMode && w.RecordCount > 0) WriteDataRecord(run, 0);
  im.FirstAddress = im.EndAddress = im.StreamAddress = a;
  im.LoadOffset = 0;
  im.SectionSeen = true;
  if (im.mode == UnsortedMode) {
    w.RecordAddress = a;
    w.RecordCount = 0;
  }
}

void SetImageSize(ConverterRun& run, uint64_t size) {
  ImageState& im = run.image;
  const ConverterSettings& s = run.settings;
  if (size < im.BufferSize || im.mode == UnsortedMode) {
    im.ImageLength = static_cast<uint32_t>(size);
  } else if ((s.format == FormatBinary || s.format == FormatHex) && !s.wantHeader) {
    if (im.mode != StreamMode) {
      im.mode = StreamMode;
      ConsoleText(run,
                  "\nBinary must be contiguous, because binary is longer than internal buffer.\n");
    }
  } else {
    ConverterFail(run, 4);
  }
  im.EndAddress = im.FirstAddress + static_cast<uint32_t>(size);
}

void SetLoadPosition(ConverterRun& run, uint32_t a) {
  ImageState& im = run.image;
  switch (im.mode) {
    case UnsortedMode:
      if (run.writer.RecordCount > 0) WriteDataRecord(run, 0);
      run.writer.RecordAddress = a;
      run.writer.RecordCount = 0;
      return;
    case StreamMode:
      if (a < im.StreamAddress) ConverterFail(run, 10);
      StreamFillTo(run, a);
      return;
    case ImageMode:
      break;
  }
  if (a < im.FirstAddress) {
    // The image grows downward: what is held moves up.
    int64_t length = int64_t{im.EndAddress} - int64_t{a};
    if (length < 0 || length >= im.BufferSize) ConverterFail(run, 4);
    uint32_t shift = im.FirstAddress - a;
    uint8_t* buffer = im.ImageBuffer.data();
    std::memmove(buffer + shift, buffer, im.BufferSize - shift);
    std::memset(buffer, run.settings.fillByte, shift);
    im.FirstAddress = a;
    im.ImageLength = static_cast<uint32_t>(length);
  } else if (a > im.EndAddress) {
    int64_t length = int64_t{a} - int64_t{im.FirstAddress} + 1;
    if (length >= im.BufferSize) ConverterFail(run, 4);
    im.EndAddress = im.FirstAddress + static_cast<uint32_t>(length);
    im.ImageLength = static_cast<uint32_t>(length);
  }
  im.LoadOffset = a - im.FirstAddress;
}

// Data bytes of a load command, in the order they stand in the module.
void StoreDataBytes(ConverterRun& run, const uint8_t* bytes, std::size_t n) {
  ImageState& im = run.image;
  switch (im.mode) {
    case ImageMode: {
      const std::size_t limit = std::min<std::size_t>(im.BufferSize, im.ImageBuffer.size());
      const std::size_t room = im.LoadOffset < limit ? limit - im.LoadOffset : 0;
      const std::size_t fit = std::min(n, room);
      if (fit > 0) std::memcpy(im.ImageBuffer.data() + im.LoadOffset, bytes, fit);
      im.LoadOffset += static_cast<uint32_t>(fit);
      if (fit < n) ConverterFail(run, 4);
      return;
    }
    case StreamMode:
      StreamBytes(run, bytes, n);
      return;
    case UnsortedMode: {
      // A full record goes out when the next byte arrives, so that the last
      // one of a section can still be cut short by an address.
      RecordWriterState& w = run.writer;
      const uint16_t perRecord = std::max<uint16_t>(run.settings.bytesPerLine, 1);
      while (n > 0) {
        if (w.RecordCount >= perRecord) {
          WriteDataRecord(run, 0);
          w.RecordCount = 0;
        }
        const std::size_t piece = std::min<std::size_t>(n, perRecord - w.RecordCount);
        std::memcpy(im.ImageBuffer.data() + w.RecordCount, bytes, piece);
        w.RecordCount = static_cast<uint16_t>(w.RecordCount + piece);
        bytes += piece;
        n -= piece;
      }
      return;
    }
  }
}

// The value of a capital hexadecimal digit; -1 for any other byte.
constexpr std::array<int8_t, 256> BuildHexTable() {
  std::array<int8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[static_cast<size_t>(c)] = static_cast<int8_t>(HexValue(static_cast<char>(c)));
  }
  return table;
}
constexpr std::array<int8_t, 256> kHexTable = BuildHexTable();

// The bulk of a module: the digits that stand together in the input block
// are taken straight from it, eight at a time, with the checksum summed as
// NextObjectChar would. Checking only sums them; acting decodes them into
// pieces and stores each piece. Stops at anything else (a line end, the ".",
// a digit pair cut by the block's end), which the caller reads one character
// at a time.
void ReadDigitPairs(ConverterRun& run) {
  ObjectInput& in = run.input;
  ReaderState& r = run.reader;
  const auto* text = reinterpret_cast<const unsigned char*>(in.block.data());
  const std::size_t size = in.block.size();
  const bool acting = Acting(run);
  std::size_t pos = in.pos;
  std::array<uint8_t, 4 * kWordsPerLaneTotal> piece;
  std::size_t n;
  do {
    n = 0;
    uint64_t lanes = 0;
    for (int words = 0; words < kWordsPerLaneTotal && pos + 8 <= size; ++words) {
      const uint64_t word = LoadWord(text + pos);
      if (NotHexDigits(word) != 0) break;
      lanes += DigitLaneSums(word);
      if (acting) StoreDigitBytes(piece.data() + n, DigitBytes(word));
      n += 4;
      pos += 8;
    }
    uint32_t sum = LaneTotal(lanes);
    if (n < piece.size()) {
      // The last few pairs before whatever stops the digits.
      while (pos + 1 < size && n < piece.size()) {
        const int high = kHexTable[text[pos]], low = kHexTable[text[pos + 1]];
        if ((high | low) < 0) break;
        sum += text[pos] + text[pos + 1];
        piece[n++] = static_cast<uint8_t>(high * 16 + low);
        pos += 2;
      }
    }
    r.ObjectChecksum = static_cast<uint8_t>((r.ObjectChecksum + sum) & 0x7F);
    in.pos = pos;
    if (acting && n > 0) StoreDataBytes(run, piece.data(), n);
  } while (n >= piece.size());
}

void ReadLoadData(ConverterRun& run) {
  for (;;) {
    ReadDigitPairs(run);
    char c = NextChar(run);
    if (c == '.') return;
    int high = HexValue(c);
    if (high < 0) ConverterFail(run, 0);
    int low = HexValue(NextChar(run));
    if (low < 0) ConverterFail(run, 0);
    const auto b = static_cast<uint8_t>(high * 16 + low);
    if (Acting(run)) StoreDataBytes(run, &b, 1);
  }
}

void ReadChecksum(ConverterRun& run) {
  uint8_t computed = run.reader.ObjectChecksum;
  char c = NextChar(run);
  if (c != '.') {
    int high = HexValue(c);
    if (high < 0) ConverterFail(run, 0);
    int low = HexValue(NextChar(run));
    if (low < 0) ConverterFail(run, 0);
    if (high * 16 + low != computed) {
      ConsoleText(run, HexText(computed, 2));
      ConverterFail(run, 2);
    }
    Expect(run, '.');
  }
  run.reader.ObjectChecksum = 0;
}

void ReadAddressDescriptor(ConverterRun& run) {
  uint32_t bits = 0;
  char c = NextChar(run);
  while (c >= '0' && c <= '9') {
    bits = bits * 10 + static_cast<uint32_t>(c - '0');
    if (bits > 0xFFFF) ConverterFail(run, 8);
    c = NextChar(run);
  }
  if (bits == 0 || bits % 8 != 0) ConverterFail(run, 8);
  if (Acting(run)) run.image.MauScale = bits / 8;
  ShowField(run, "Bits per MAU:      ");
  ShowText(run, std::to_string(bits));
  if (c == ',') {
    ShowField(run, "MAUs per address:  ");
    if (ReadObjectText(run, true) == ',') {
      ShowField(run, "Byte order:        ");
      if (ReadObjectText(run, true) != '.') ConverterFail(run, 3);
    }
  } else if (c != '.') {
    ConverterFail(run, 3);
  }
}

// The "AS" commands: G, L, S or P after the two letters.
void ReadAddressCommand(ConverterRun& run) {
  char which = NextChar(run);
  switch (which) {
    case 'G': {
      NextChar(run);  // the "," (any character is accepted)
      uint32_t entry = ReadObjectAddress(run);
      if (Acting(run)) run.image.EntryAddress = entry;
      ShowField(run, "Startaddress:      ");
      ShowText(run, HexText(run.image.EntryAddress, 8));
      return;
    }
    case 'L': {
      ShowField(run, "Lowest address:    ");
      ReadObjectText(run, true);
      uint32_t a = ReadObjectAddress(run);
      ShowText(run, ", " + HexText(a, 8));
      if (Acting(run)) OpenImage(run, a);
      return;
    }
    case 'S': {
      ShowField(run, "Size:              ");
      ReadObjectText(run, true);
      uint64_t size = ReadObjectSize(run);
      ShowText(run, ", " + HexText(static_cast<uint32_t>(size), 8));
      if (Acting(run)) SetImageSize(run, size);
      return;
    }
    case 'P': {
      while (NextChar(run) != ',') {
      }
      uint32_t a = ReadObjectAddress(run);
      if (Acting(run)) SetLoadPosition(run, a);
      return;
    }
    default:
      ConverterFail(run, 3);
  }
}

bool IsCommandLetter(char c) {
  switch (c) {
    case 'A':
    case 'C':
    case 'D':
    case 'L':
    case 'M':
    case 'S':
      return true;
    default:
      return false;
  }
}

// One command; answers true when it closes a record ("CS" or "ME").
bool ReadCommand(ConverterRun& run) {
  ReaderState& r = run.reader;
  bool closesRecord = false;
  char first = NextChar(run);
  if (!IsCommandLetter(first)) ConverterFail(run, 6);
  r.InCommand = true;
  char second = NextChar(run);
  switch (first * 256 + second) {
    case 'M' * 256 + 'B':
      ShowField(run, "Module Begin:      ");
      if (ReadObjectText(run, true) == ',') {
        ShowText(run, ", ");
        ReadCountedText(run, ReadObjectCount(run));
        Expect(run, '.');
      }
      break;
    case 'M' * 256 + 'E':
      Expect(run, '.');
      r.ModuleEnded = true;
      closesRecord = true;
      ShowField(run, "Module End");
      break;
    case 'D' * 256 + 'T':
      ShowField(run, "DateTime:          ");
      if (ReadObjectText(run, true) != '.') ConverterFail(run, 3);
      break;
    case 'A' * 256 + 'D':
      ReadAddressDescriptor(run);
      break;
    case 'A' * 256 + 'S':
      ReadAddressCommand(run);
      break;
    case 'C' * 256 + 'S':
      ReadChecksum(run);
      closesRecord = true;
      break;
    case 'C' * 256 + 'O':
      ShowField(run, "Comment:           ");
      ReadObjectText(run, true);
      ShowText(run, ", ");
      ReadCountedText(run, ReadObjectCount(run));
      Expect(run, '.');
      break;
    case 'L' * 256 + 'D':
      ReadLoadData(run);
      break;
    case 'S' * 256 + 'A':
      ShowField(run, "Section Alignment: ");
      ReadObjectText(run, false);
      break;
    case 'S' * 256 + 'B':
      ShowField(run, "Section Begin:     ");
      if (ReadObjectText(run, true) != '.') ConverterFail(run, 3);
      break;
    case 'S' * 256 + 'T':
      ShowField(run, "Section Type:      ");
      ReadObjectText(run, false);
      break;
    default:
      ConverterFail(run, 3);
  }
  r.InCommand = false;
  return closesRecord;
}

// A record is the commands up to the "CS" or "ME" that closes it. It is read
// twice: first only to check it (syntax and checksum), then to act on it, so
// that a damaged record stops the run before any of it takes effect.
void CheckRecord(ConverterRun& run) {
  ReaderState& r = run.reader;
  const ReaderState start = r;
  r.checking = true;
  MarkObjectInput(run.input);
  while (!ReadCommand(run)) {
  }
  if (!RewindObjectInput(run.input)) {
    ConverterIoFail(run, "reading " + run.driver.inputName + ": " + run.input.error);
  }
  r = start;
}

void ActOnRecord(ConverterRun& run) {
  while (!ReadCommand(run)) {
  }
}

}  // namespace

char NextObjectChar(ConverterRun& run) {
  ObjectInput& in = run.input;
  ReaderState& r = run.reader;
  for (;;) {
    int b = NextInputByte(in);
    if (b < 0) {
      if (b == -2) ConverterIoFail(run, "reading " + run.driver.inputName + ": " + in.error);
      ConverterFail(run, r.InCommand ? 6 : 9);
    }
    if (b == '\n') {
      ++r.LinesRead;
      if (--r.progressCountdown == 0) {
        r.progressCountdown = 10;
        if (Acting(run)) ProgressMark(run, '+');
      }
      continue;
    }
    if (b < 0x20 || b >= 0x80) continue;
    r.ObjectChecksum = static_cast<uint8_t>((r.ObjectChecksum + b) & 0x7F);
    return static_cast<char>(b);
  }
}

uint32_t TransformAddress(const ConverterRun& run, uint32_t value) {
  if (run.image.MauScale > 1) value *= run.image.MauScale;
  if (run.settings.maskGiven) value &= run.settings.mask;
  if (run.settings.offsetGiven) value += run.settings.offset;
  return value;
}

uint32_t ReadObjectAddress(ConverterRun& run) {
  return TransformAddress(run, ReadHexNumber(run));
}

void ReadObjectModule(ConverterRun& run) {
  ImageState& im = run.image;
  ReaderState& r = run.reader;
  if (im.ImageBuffer.empty()) AllocateImageBuffer(run);
  if (run.settings.unsorted) im.mode = UnsortedMode;
  r.ObjectChecksum = 0;
  if (Verbose(run)) ConsoleText(run, "\n");
  if (im.mode == UnsortedMode) {
    run.writer.RecordAddress = 0;
    run.writer.RecordCount = 0;
    // The S-record header goes out with the first record that does.
    run.writer.headerPending = run.settings.format == FormatMotorola;
  }
  while (!r.ModuleEnded) {
    CheckRecord(run);
    ActOnRecord(run);
  }
  if (im.mode == UnsortedMode) {
    if (run.writer.RecordCount > 0) WriteDataRecord(run, 0);
    WriteEndRecord(run);
  }
  FlushProgressMarks(run);
}
