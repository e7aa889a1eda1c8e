#include "assembler/object/object_writer.h"

#include <cstring>
#include <string>
#include <string_view>

#include "assembler/state/asm_files.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

namespace {

constexpr char kIdentification[] = "MACRO ASSEMBLER TARN   1   4.5   22-XI-1996";

std::string Hex(uint32_t value, int digits) {
  std::string s(digits, '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) s[i] = "0123456789ABCDEF"[value & 15];
  return s;
}

void WriteRecordLine(Assembler& as, const std::string& line) {
  WriteOutput(as, as.files.object, line + "\r\n");
}

std::string ProcessorNameField(const Assembler& as) {
  const auto& t = as.proc.ProcessorTable;
  std::string name;
  for (int i = 32; i < 63; ++i) name += i < static_cast<int>(t.size()) ? char(t[i]) : ' ';
  return name;
}

// Writes `digits` hex digits of value at p and answers the position behind them.
char* PutHex(char* p, uint32_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value >>= 4) p[i] = HexDigits[value & 15];
  return p + digits;
}

char* PutText(char* p, std::string_view text) {
  for (char c : text) *p++ = c;
  return p;
}

// A code byte as its two hex digits, and the sum of their character codes
// for the checksum: one load for the digits, one for the sum.
struct HexPairs {
  char digits[256][2];
  uint8_t sums[256];
};
constexpr HexPairs BuildHexPairs() {
  HexPairs pairs{};
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (int b = 0; b < 256; ++b) {
    const char high = kDigits[b >> 4], low = kDigits[b & 15];
    pairs.digits[b][0] = high;
    pairs.digits[b][1] = low;
    pairs.sums[b] = static_cast<uint8_t>(high + low);
  }
  return pairs;
}
constexpr HexPairs kHexPairs = BuildHexPairs();

// Writes the pending bytes as an LD record, preceded by an ASP record when
// they do not continue the previous record; the checksum covers both. The
// records are built in one fixed buffer: this runs once per 32 code bytes.
void Flush(Assembler& as, bool full) {
  ObjectWriter& w = as.object;
  if (w.ObjectCount > 0) {
    // "ASP1,xxxxxxxx.\r\n" (16) + "LD" + 64 digits + ".CSxx.\r\n" (9).
    char records[16 + 2 + 2 * sizeof w.ObjectBuffer + 9];
    char* p = records;
    unsigned sum = 0;
    char* summed = p;
    if (!w.ObjectContinues) {
      p = PutText(p, "ASP1,");
      p = PutHex(p, w.ObjectBufferAddress, 8);
      *p++ = '.';
      for (char* q = summed; q < p; ++q) sum += static_cast<unsigned char>(*q);
      p = PutText(p, "\r\n");
    }
    p = PutText(p, "LD");
    // Held in locals: the stores through p could alias the writer's fields.
    const uint8_t* code = w.ObjectBuffer;
    const int count = w.ObjectCount;
    for (int i = 0; i < count; ++i) {
      std::memcpy(p + 2 * i, kHexPairs.digits[code[i]], 2);
      sum += kHexPairs.sums[code[i]];
    }
    p += 2 * count;
    p = PutText(p, ".CS");
    sum += 'L' + 'D' + '.' + 'C' + 'S';
    p = PutHex(p, sum % 128, 2);
    p = PutText(p, ".\r\n");
    // The LD record, behind an ASP record unless it continues the last one.
    WriteOutputLines(as, as.files.object,
                     std::string_view(records, static_cast<size_t>(p - records)),
                     w.ObjectContinues ? 1 : 2);
    w.ObjectCount = 0;
  }
  w.ObjectBufferAddress = LocationCounter(as);
  w.ObjectContinues = full;
}

void WriteHeader(Assembler& as) {
  const bool loaded = as.proc.ProcessorLoaded;
  std::string name = ProcessorNameField(as);
  std::string mb = "MB";
  if (loaded) {
    mb += name.substr(0, name.find(' ')) + ",";
  } else {
    mb += "M,";
  }
  mb += Hex(static_cast<uint32_t>(as.TitleText.size()), 2) + as.TitleText + ".";
  WriteRecordLine(as, mb);
  WriteRecordLine(as, "CO1," + Hex(sizeof kIdentification - 1, 2) + kIdentification + ".");
  if (loaded) {
    int revision = as.proc.ProcessorTable.size() > 5 ? as.proc.ProcessorTable[5] : 0;
    std::string rev = std::to_string(revision);
    WriteRecordLine(as, "CO2,27" + name + " rev" + std::string(4 - rev.size(), ' ') + rev + ".");
  }
  WriteRecordLine(as, "DT" + as.YearText + as.MonthText + as.DayText + as.HourText + as.MinuteText +
                          as.SecondText + ".");
  WriteRecordLine(as, "AD" + std::to_string(8 * as.MauBytes) + "," +
                          std::to_string(loaded ? as.proc.AddressUnits : 2) + "," +
                          (as.MsbFirst ? "M" : "L") + ".");
  WriteRecordLine(as, "SB1.");
  WriteRecordLine(as, "ST1,A.");
  uint32_t low = as.HighAddress == 0 ? 0 : as.LowAddress;
  uint32_t size = as.HighAddress - low;
  as.BinarySize = size;
  WriteRecordLine(as, "ASL1," + Hex(low, 8) + ".");
  WriteRecordLine(as, "ASS1," + Hex(size, 8) + ".");
  WriteRecordLine(as, "CS.");
}

}  // namespace

void ResetObjectWriter(ObjectWriter& w) {
  w = ObjectWriter{};
}

void AppendObjectByte(Assembler& as, uint8_t b) {
  ObjectWriter& w = as.object;
  w.ObjectBuffer[w.ObjectCount++] = b;
  if (w.ObjectCount == 32) WriteObjectRecord(as, ObjFlushFull);
}

void WriteObjectRecord(Assembler& as, ObjectRecordKind kind) {
  if (!as.opt.ObjectOn) return;
  switch (kind) {
    case ObjBegin:
      ResetObjectWriter(as.object);
      WriteHeader(as);
      break;
    case ObjEnd:
      Flush(as, false);
      if (as.StartGiven) {
        WriteRecordLine(as, "ASG," + Hex(static_cast<uint32_t>(as.StartAddress), 8) + ".");
      }
      WriteRecordLine(as, "ME.");
      break;
    case ObjFlushFull:
      Flush(as, true);
      break;
    case ObjFlushBreak:
      Flush(as, false);
      break;
    case ObjTitle:
      WriteRecordLine(
          as, "CO3," + Hex(static_cast<uint32_t>(as.TitleText.size() + as.ChapterText.size()), 2) +
                  as.TitleText + as.ChapterText + ".CS.");
      break;
  }
}
