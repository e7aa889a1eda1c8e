/*
 * Puts text on the console and ends failed runs. The failure functions share one pattern: report
 * first, then close the input and remove the output, then throw ConverterStop. Progress marks
 * gather in the run and are written before any other text, so the console keeps the order of
 * events.
 */
#include "converter/converter_messages.h"

#include <string>

#include "common/text.h"

namespace {

// The position in the table is the error number the callers pass, so entries must not be moved or
// removed.
constexpr std::string_view kMessages[] = {
    "No hex number",                                     // 0
    "",                                                  // 1
    "Checksum error",                                    // 2
    "No MUFOM command",                                  // 3
    "Binary too long",                                   // 4
    "Value too big",                                     // 5
    "Illegal MUFOM format",                              // 6
    "Address too big",                                   // 7
    "Illegal number",                                    // 8
    "Unexpected end of file",                            // 9
    "Binary not contiguous",                             // 10
    "Word swap/mirror not available when contiguous",    // 11
    "Binary has to be even long when word swap/mirror",  // 12
};

}  // namespace

// Numbers outside the table give an empty text instead of reading past its end.
std::string_view ConverterMessage(int n) {
  if (n < 0 || n >= static_cast<int>(std::size(kMessages))) return {};
  return kMessages[n];
}

void ConverterFail(ConverterRun& run, int n) {
  std::string report = "\n*** ";
  report += ConverterMessage(n);
  report += '\n';
  // While options are being handled, the rest of the command line shows where it went wrong; later
  // the line reached in the module does.
  if (run.driver.inCommandLine) {
    report += TrimBlanks(run.driver.commandLine);
  } else {
    report += "Line: " + std::to_string(run.reader.LinesRead);
  }
  report += "\nInternal buffer size: " + std::to_string(run.image.BufferSize) + "\n";
  ConsoleText(run, report);
  run.driver.failNumber = n;
  AbandonConverterFiles(run);
  throw ConverterStop{1};
}

void ConverterAddressFail(ConverterRun& run, uint32_t address, int sRecordType) {
  // S1 records hold 16 address bits and S2 records 24, so type 1 can move up to either of two
  // types and type 2 only to S3. Address 0x12345 is shown as 012345; above 0xFFFFFF eight digits
  // are needed.
  const char* carriers = sRecordType == 1 ? "S2 or S3 records (/M2, /M3)" : "S3 records (/M3)";
  ConsoleText(run, "\n*** Address " + HexText(address, address > 0xFFFFFF ? 8 : 6) +
                       " does not fit S" + std::to_string(sRecordType) + " records; " + carriers +
                       " carry it\n");
  AbandonConverterFiles(run);
  throw ConverterStop{1};
}

void ConverterIoFail(ConverterRun& run, std::string_view what) {
  ConsoleText(run, "\n*** Input/output error: " + std::string(what) + "\n");
  AbandonConverterFiles(run);
  throw ConverterStop{1};
}

void AbandonConverterFiles(ConverterRun& run) {
  if (run.input.open && !CloseObjectInput(run.input)) ConsoleText(run, "Input close error\n");
  OutputSink& out = run.output;
  // Bytes still waiting are dropped and toFile is cleared, so a later CloseConverterFiles writes
  // nothing more.
  out.bytes.clear();
  out.toFile = false;
  if (!DiscardOutputFile(out.file)) {
    ConsoleText(run, "*** Cannot remove " + out.file.name + ": " + out.file.error + "\n");
  }
}

void ConsoleText(ConverterRun& run, std::string_view text) {
  FlushProgressMarks(run);
  WriteConsole(run.console, text);
}

void ProgressMark(ConverterRun& run, char mark) {
  run.progressMarks += mark;
  // The 64th mark sends the group out; fewer wait for the next text or an explicit flush.
  if (run.progressMarks.size() >= 64) FlushProgressMarks(run);
}

void FlushProgressMarks(ConverterRun& run) {
  if (run.progressMarks.empty()) return;
  // Written directly, because ConsoleText calls this function first and would recurse without end.
  WriteConsole(run.console, run.progressMarks);
  run.progressMarks.clear();
}
