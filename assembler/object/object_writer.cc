#include "assembler/object/object_writer.h"

#include <string>

#include "assembler/directives/directives.h"
#include "assembler/driver/assembler.h"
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

void Flush(Assembler& as, bool full) {
  ObjectWriter& w = as.object;
  if (w.ObjectCount > 0) {
    std::string text;
    if (!w.ObjectContinues) {
      std::string asp = "ASP1," + Hex(w.ObjectBufferAddress, 8) + ".";
      WriteRecordLine(as, asp);
      text = asp;
    }
    std::string ld = "LD";
    for (int i = 0; i < w.ObjectCount; ++i) ld += Hex(w.ObjectBuffer[i], 2);
    ld += ".CS";
    text += ld;
    unsigned sum = 0;
    for (unsigned char c : text) sum += c;
    WriteRecordLine(as, ld + Hex(sum % 128, 2) + ".");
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
  WriteRecordLine(as, "DT" + as.YearText + as.MonthText + as.DayText + as.HourText +
                          as.MinuteText + as.SecondText + ".");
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

void ResetObjectWriter(ObjectWriter& w) { w = ObjectWriter{}; }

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
      WriteRecordLine(as, "CO3," + Hex(static_cast<uint32_t>(as.TitleText.size() +
                                                             as.ChapterText.size()),
                                       2) +
                              as.TitleText + as.ChapterText + ".CS.");
      break;
  }
}
