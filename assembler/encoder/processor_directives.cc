// .PROC, .PROCSET and .PROCVAL: loading the processor description and
// choosing its variants and values.
#include <string>

#include "assembler/encoder/encoder.h"
#include "assembler/encoder/processor_table.h"
#include "assembler/expr/expression.h"
#include "assembler/io/errors.h"
#include "assembler/io/listing.h"
#include "assembler/io/run_files.h"
#include "assembler/source/scanner.h"
#include "assembler/state/assembler.h"
#include "common/text.h"

namespace {

// Table-of-contents lines are wanted only in the first pass, with a table loaded and the listing
// on for this line. The callers test this before they read much from the table.
bool TocWanted(const Assembler& as) {
  return !as.SecondPass && as.proc.ProcessorLoaded && as.opt.ListingOn && as.ListThisLine;
}

std::string Revision(const Assembler& as) {
  return std::to_string(TableByte(as.proc.ProcessorTable, kHdrRevision));
}

bool IsExtensionChar(unsigned char c) {
  unsigned char f = UpcaseTable[c];
  return (f >= 'A' && f <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '?' || c == '_';
}

// The length-prefixed name at `at` in the table.
std::string TableName(const std::vector<uint8_t>& t, size_t at) {
  std::string s;
  size_t n = TableByte(t, at);
  // The bound on at + k cuts a name short at the end of the table, so a wrong length byte cannot
  // read past it.
  for (size_t k = 1; k <= n && at + k < t.size(); ++k) s += static_cast<char>(t[at + k]);
  return s;
}

// Value-list records in order, until a name offset 0 or a name of length 0.
std::vector<size_t> ValueRecords(const std::vector<uint8_t>& t) {
  // The position of a record in this vector is also its index into ProcValues, so the order must
  // stay that of the table.
  std::vector<size_t> records;
  size_t r = TableWord(t, kHdrValues);
  if (r == 0) return records;
  for (; r + kValueRecordSize <= t.size(); r += kValueRecordSize) {
    size_t name = TableWord(t, r);
    if (name == 0 || TableByte(t, name) == 0) break;
    records.push_back(r);
  }
  return records;
}

void Cut80(std::string& s) {
  if (s.size() > 80) s.resize(80);
}

}  // namespace

void ReportProcSet(Assembler& as) {
  const std::vector<uint8_t>& t = as.proc.ProcessorTable;
  if (!TocWanted(as) || TableByte(t, kHdrVariants) == 0) return;
  std::string selection;
  unsigned sel = as.proc.ProcSelection;
  // The header byte gives the offset of the default selection byte, and the variants follow it.
  // Each is a length, the name, a mask and a value, hence the step of length + 3; a length of 0
  // ends the list.
  for (size_t v = t[kHdrVariants] + 1u; v < t.size() && t[v] != 0; v += t[v] + 3u) {
    size_t n = t[v];
    uint8_t mask = TableByte(t, v + n + 1), value = TableByte(t, v + n + 2);
    // A variant counts as selected when the bits its mask clears hold its value. With mask 0xF0
    // and value 0x03, selection 0x53 matches, since both sides give 0x03.
    if ((sel & ~mask & 0xFFu) != (value & ~mask & 0xFFu)) continue;
    if (!selection.empty()) selection += ',';
    selection.append(reinterpret_cast<const char*>(&t[v + 1]), n);
  }
  Cut80(selection);
  WriteTocEntry(
      as, ".PROCSET",
      as.proc.ProcessorFileName + "   rev " + Revision(as) + "   selection: " + selection);
}

void ReportProcVal(Assembler& as) {
  const std::vector<uint8_t>& t = as.proc.ProcessorTable;
  if (!TocWanted(as) || TableWord(t, kHdrValues) == 0) return;
  std::string items;
  std::vector<size_t> records = ValueRecords(t);
  for (size_t k = 0; k < records.size(); ++k) {
    if (k > 0) items += ',';
    // ProcValues has four places, so records after the fourth are listed with 0.
    Value v = k < 4 ? as.proc.ProcValues[k] : 0;
    items += TableName(t, TableWord(t, records[k])) + " " + std::to_string(v);
  }
  Cut80(items);
  WriteTocEntry(as, ".PROCVAL", "value: " + items);
}

// Clears all four values first, so those without a record stay 0. With no table loaded the byte
// order falls back to MSB first.
void ResetProcessorValues(Assembler& as) {
  EncoderState& p = as.proc;
  for (int32_t& v : p.ProcValues) v = 0;
  if (!p.ProcessorLoaded) {
    as.MsbFirst = true;
    return;
  }
  as.MsbFirst = (p.ProcessorTable[kHdrFlags] & kFlagMsbFirst) != 0;
  std::vector<size_t> records = ValueRecords(p.ProcessorTable);
  for (size_t k = 0; k < 4 && k < records.size(); ++k) {
    p.ProcValues[k] = TableLong(p.ProcessorTable, records[k] + 2);
  }
}

void DirectiveProc(Assembler& as) {
  ReadFileName(as);
  // A typed extension is skipped without being used, as the name searched for gets .PRO in any
  // case.
  if (MatchChar(as, '.')) {
    while (as.ScanPos <= as.LineEnd && IsExtensionChar(CurrentCharAt(as))) ++as.ScanPos;
  }
  // The second pass only steps over the operand; the table loaded in the first pass stays in
  // force.
  if (as.SecondPass) return;
  EncoderState& p = as.proc;
  as.CurrentFileName = Upcase(as.CurrentFileName) + ".PRO";
  if (p.ProcessorLoaded) {
    ReportError(as, 101);
    return;
  }
  // The description has to be loaded while HighAddress is still 0.
  if (as.HighAddress != 0) {
    ReportError(as, 117);
    return;
  }
  InputFile file;
  if (!SearchSupportFile(as, file)) {
    ReportError(as, 103);
    return;
  }
  NoteFileRead(as, file);
  ConsoleLineEnd(as);
  WriteConsoleText(as, "Load " + as.CurrentFileName);
  std::vector<uint8_t> table;
  // Loading goes into a local table, so a failure leaves the encoder state as it was.
  int error = LoadProcessorTable(file.data, table);
  CloseInputFile(file);
  if (error != 0) {
    ReportError(as, error);
    return;
  }
  p.ProcessorTable = std::move(table);
  p.Decoded.reset();
  // Must be set before the calls below, because TocWanted and ResetProcessorValues both test it.
  p.ProcessorLoaded = true;
  p.ProcessorFileName = as.CurrentFileName;
  WriteConsoleText(as, " rev " + Revision(as) + "\n");
  if (TocWanted(as)) WriteTocEntry(as, ".PROC", p.ProcessorFileName);
  const std::vector<uint8_t>& t = p.ProcessorTable;
  p.SecondBaseByte = (t[kHdrFlags] & kFlagSecondBase) != 0;
  p.WordAlign = (t[kHdrFlags] & kFlagWordAlign) != 0;
  as.AddressBytes = t[kHdrAddressBytes];
  p.AddressUnits = t[kHdrAddressUnits];
  p.ProcSelection = t[t[kHdrVariants]];
  // A unit size of 0 stands for 8 bits; 16 bits give a MauBytes of 2.
  int bits = t[kHdrBitsPerUnit] == 0 ? 8 : t[kHdrBitsPerUnit];
  as.MauBytes = bits / 8;
  as.ByteCountdown = as.MauBytes;
  // Runs before the reports so that the .PROCVAL entry shows the defaults from the table.
  ResetProcessorValues(as);
  ReportProcSet(as);
  ReportProcVal(as);
}

void DirectiveProcset(Assembler& as) {
  EncoderState& p = as.proc;
  const std::vector<uint8_t>& t = p.ProcessorTable;
  for (;;) {
    int length = ScanName(as);
    // This test also keeps the header reads below away from a table that is still empty.
    if (!p.ProcessorLoaded || length == 0) {
      ReportError(as, 41);
      break;
    }
    bool found = false;
    for (size_t v = t[kHdrVariants] + 1u; v < t.size() && t[v] != 0; v += t[v] + 3u) {
      size_t n = t[v];
      if (as.NameBuffer != std::string_view(reinterpret_cast<const char*>(&t[v + 1]), n)) {
        continue;
      }
      // The mask keeps the bits of other choices and the value sets its own. Selection 0x51 with
      // mask 0xF0 and value 0x03 becomes 0x50, then 0x53. Names apply from left to right, and
      // those before a bad name stay in effect.
      p.ProcSelection = static_cast<uint16_t>((p.ProcSelection & t[v + n + 1]) ^ t[v + n + 2]);
      found = true;
      break;
    }
    if (!found) {
      ReportError(as, 41);
      break;
    }
    if (!SkipComma(as)) break;
  }
  ReportProcSet(as);
}

void DirectiveProcval(Assembler& as) {
  EncoderState& p = as.proc;
  const std::vector<uint8_t>& t = p.ProcessorTable;
  for (;;) {
    int length = ScanName(as);
    if (!p.ProcessorLoaded || length == 0) {
      ReportError(as, 41);
      break;
    }
    // Copied because the scan for DEFAULT below reuses NameBuffer.
    const std::string name = as.NameBuffer.str();
    RequireBlank(as);
    std::vector<size_t> records = ValueRecords(t);
    size_t k = 0;
    while (k < records.size() && TableName(t, TableWord(t, records[k])) != name) ++k;
    // Kept so that a value starting with some other name can be scanned again from here as an
    // expression.
    int before = as.ScanPos;
    Value value = 0;
    bool useDefault = ScanName(as) > 0 && as.NameBuffer == "DEFAULT";
    if (!useDefault) {
      as.ScanPos = before;
      if (!EvaluateExpression(as, 32, 0x1C)) break;
      value = as.ExprValue;
    }
    as.ListShowsValue = true;
    // An unknown name is reported only after its value has been read.
    if (k == records.size()) {
      ReportError(as, 41);
      break;
    }
    size_t r = records[k];
    if (useDefault) value = TableLong(t, r + 2);
    as.ExprValue = value;
    // The mask serves the range check only; the value is stored unmasked. With mask 0xFF and
    // limits 0 to 7, 0x105 is checked as 5 and kept as 0x105.
    Value masked = static_cast<Value>(static_cast<uint32_t>(value) &
                                      static_cast<uint32_t>(TableLong(t, r + 6)));
    if (masked < TableLong(t, r + 10) || masked > TableLong(t, r + 14)) {
      ReportError(as, 21);
      break;
    }
    // A record past the fourth can be found and pass the range check, but has no place in
    // ProcValues.
    if (k >= 4) {
      ReportError(as, 55);
      break;
    }
    p.ProcValues[k] = value;
    if (!SkipComma(as)) break;
  }
  ReportProcVal(as);
}
