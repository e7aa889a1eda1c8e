// The cross-reference table: the records of pass 2 are read back from the
// .XRF file, sorted into per-symbol line lists and printed at the end of the
// listing.
#include "assembler/driver/cross_reference.h"

#include <deque>
#include <string>

#include "assembler/directives/symbol_file.h"
#include "assembler/driver/command_line.h"
#include "assembler/io/errors.h"
#include "assembler/io/listing.h"
#include "assembler/io/run_files.h"
#include "assembler/source/scanner.h"
#include "assembler/source/symbol_table.h"
#include "assembler/state/assembler.h"
#include "common/host_args.h"
#include "common/memory.h"
#include "common/text.h"

namespace {

constexpr int kItemWidth = 6;
constexpr int kFirstItemEnd = 29;
constexpr int kContinuationIndent = 23;

// The line lists live only while the table is written; the symbols'
// references to them are cleared when it is done, also after a fatal error.
struct XrefLists {
  SymbolTable& table;
  std::deque<XrefLine> nodes;
  ~XrefLists() {
    ForEachSymbol(table, [](Symbol& s) { s.xrefLines = nullptr; });
  }
};

void XrefPageHeader(Assembler& as) {
  PageHeader(as);
  WriteListing(as, "Name     Type Value    Lines\r\n\r\n");
  as.LinesOnPage += 2;
}

void XrefLineEnd(Assembler& as) {
  WriteListing(as, "\r\n");
  ++as.LineNumber;
  ShowProgress(as);
  if (as.PageLength > 0 && ++as.LinesOnPage >= as.PageLength) {
    as.LinesOnPage = 0;
    XrefPageHeader(as);
  }
}

// The value column: 8 hex digits with leading zeros as blanks, then a blank.
std::string ValueColumn(uint32_t value) {
  std::string digits = HexText(value, 8);
  for (size_t i = 0; i + 1 < digits.size() && digits[i] == '0'; ++i) digits[i] = ' ';
  return digits + " ";
}

const char* KindText(const Symbol& s) {
  switch (KindOf(s)) {
    case KindValue:
      return (s.flags & SYM_SET) ? "Set" : "Val";
    case KindAddress:
      return "Add";
    case KindMacro:
      return "Mac";
    default:
      return "Sys";
  }
}

// One symbol's entry: name, kind, value, marks and line numbers, broken
// into lines of at most kXrefLineWidth columns.
void WriteXrefEntry(Assembler& as, const Symbol& s) {
  if (s.name.size() < 9) {
    WriteListing(as, PadRight(s.name, 9));
  } else {
    WriteListing(as, s.name);
    XrefLineEnd(as);
    WriteListing(as, std::string(9, ' '));
  }
  WriteListing(as, std::string(KindText(s)) + "  ");
  if (KindOf(s) != KindMacro && &s != as.ApcSymbol) {
    uint32_t value = static_cast<uint32_t>(s.value);
    if (KindOf(s) == KindSyscall) value = (value >> 8) & 0xFF;
    WriteListing(as, ValueColumn(value));
  } else {
    WriteListing(as, std::string(9, ' '));
  }
  int column = kFirstItemEnd - kItemWidth;
  auto item = [&](const std::string& text) {
    if (column + kItemWidth > kXrefLineWidth) {
      XrefLineEnd(as);
      WriteListing(as, std::string(kContinuationIndent, ' '));
      column = kContinuationIndent;
    }
    WriteListing(as,
                 std::string(kItemWidth - std::min<size_t>(text.size(), kItemWidth), ' ') + text);
    column += kItemWidth;
  };
  if (s.flags & SYM_FROM_REF) item(".REF");
  if (s.body != nullptr && s.body == as.PredefinedMarker) item("ASTARN");
  for (const XrefLine* l = s.xrefLines; l != nullptr; l = l->next) item(std::to_string(l->line));
  XrefLineEnd(as);
}

int HexPairValue(unsigned char high, unsigned char low) {
  auto digit = [](unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  const int h = digit(high), l = digit(low);
  return (h < 0 || l < 0) ? -1 : h * 16 + l;
}

}  // namespace

bool InsertXrefLine(Symbol& symbol, uint16_t line, std::deque<XrefLine>& nodes) {
  XrefLine** link = &symbol.xrefLines;
  while (*link != nullptr && (*link)->line < line) link = &(*link)->next;
  if (*link != nullptr && (*link)->line == line) return false;
  nodes.push_back(XrefLine{*link, line});
  *link = &nodes.back();
  return true;
}

void WriteCrossReference(Assembler& as) {
  if (!as.opt.ListingOn) {
    // The table's listing is named after the cross reference: a host path
    // takes ".lst" for its extension.
    as.CurrentFileName =
        as.HostNames
            ? HostExtension(as.XrefName, ".lst")
            : as.XrefName.substr(0, as.XrefName.size() - std::min<size_t>(3, as.XrefName.size())) +
                  "LST";
    CreateRunOutput(as, as.files.listing, as.CurrentFileName);
    as.opt.ListingOn = true;
  }
  as.opt.XrefOn = false;
  // The records are read back from the work file, which has no name.
  InputFile xref;
  if (!ReadWorkFile(as.files.xref.file, xref)) {
    if (as.files.xref.file.failed) {
      // A cut work file gives no true table.
      ReportFileFailure(as, "Close", 'X');
      FailIo(as, as.XrefName, xref.error);
    }
    as.CurrentFileName = as.XrefName;
    ReportError(as, 104);
  }
  as.ListThisLine = true;

  WriteConsoleText(as, "\nCross reference      " +
                           std::to_string(FreeMemoryBytes(uint64_t{1} << 40) / 1024) +
                           " kb free\n");
  as.ConsoleAtLineStart = true;
  as.ChapterText = PadRight("cross reference table", 29);
  as.LinesOnPage = 0;
  XrefPageHeader(as);

  XrefLists lists{as.symbols, {}};
  uint32_t xrefSymbols = 0, xrefRecords = 0;
  WriteConsoleText(as, "Read xref file ");
  as.ConsoleAtLineStart = false;
  as.LineNumber = 0;
  as.ProgressCountdown = 100;
  std::string record;
  while (ReadTextLine(xref, record, kLineMax)) {
    ++as.LineNumber;
    ShowProgress(as);
    if (record.empty()) continue;
    int high = -1, low = -1;
    if (record.size() >= 4) {
      high = HexPairValue(static_cast<unsigned char>(record[0]),
                          static_cast<unsigned char>(record[1]));
      low = HexPairValue(static_cast<unsigned char>(record[2]),
                         static_cast<unsigned char>(record[3]));
    }
    if (high < 0 || low < 0) {
      SetLine(as, record);
      CloseInputFile(xref);
      ReportError(as, 101);
    }
    as.NameBuffer = record.substr(4, kNameMax);
    LookupSymbol(as);
    if (as.symbols.SymbolMissing) continue;  // every recorded name was entered in pass 2
    Symbol& s = *as.symbols.CurrentSymbol;
    const bool first = s.xrefLines == nullptr;
    if (InsertXrefLine(s, static_cast<uint16_t>(high * 256 + low), lists.nodes)) {
      ++xrefRecords;
      if (first) ++xrefSymbols;
    }
  }
  const bool readFailed = xref.failed;
  CloseInputFile(xref);
  if (readFailed) FailIo(as, "Read error: " + as.XrefName, xref.error);
  WriteConsoleText(as, "\n");

  WriteConsoleText(as, "Write xref to listing file ");
  as.ConsoleAtLineStart = false;
  as.LineNumber = 0;
  as.ProgressCountdown = 100;
  ForEachSymbol(as.symbols, [&](Symbol& s) {
    if (s.flags & SYM_USED) WriteXrefEntry(as, s);
  });
  XrefLineEnd(as);
  const std::string total =
      "Global Symbols/Xrefs: " + std::to_string(xrefSymbols) + "/" + std::to_string(xrefRecords);
  WriteConsoleText(as, "\a\n" + total + "\n");
  as.ConsoleAtLineStart = true;
  WriteListing(as, total + "\r\n");
}
