/*
 * Sends text to the run's output files and keeps linesWritten in step; a failed write leaves
 * through FailIo, which throws, so callers get no error result to check.
 */
#include "assembler/state/asm_files.h"

#include <algorithm>

#include "assembler/state/assembler.h"

void WriteOutput(Assembler& as, AsmOutput& out, std::string_view text) {
  if (!out.file.open) return;
  WriteOutputLines(as, out, text,
                   static_cast<uint32_t>(std::count(text.begin(), text.end(), '\n')));
}

void WriteOutputLines(Assembler& as, AsmOutput& out, std::string_view text, uint32_t lines) {
  if (!out.file.open) return;
  out.linesWritten += lines;
  bool ok;
  if (!out.lfOnly) {
    ok = WriteOutput(out.file, text);
  } else {
    std::string converted;
    converted.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      // Looks only within this text, so a CR LF pair must not be split over two calls; "a\r\r\n"
      // becomes "a\r\n", losing just the CR before the LF.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      converted += text[i];
    }
    ok = WriteOutput(out.file, converted);
  }
  if (!ok) FailIo(as, "Write error: " + out.file.name, out.file.error);
}

void WriteFileLine(Assembler& as, AsmOutput& out) {
  if (!out.file.open) return;
  std::string_view end = as.FileLineEnd;
  if (end.empty()) end = out.lfOnly ? "\n" : "\r\n";
  ++out.linesWritten;
  // Bypasses the CR LF conversion, which would alter the copied bytes.
  if (!WriteOutput(out.file, as.FileLine) || !WriteOutput(out.file, end)) {
    FailIo(as, "Write error: " + out.file.name, out.file.error);
  }
}

void FailIo(Assembler& as, const std::string& what, const std::string& error) {
  WriteConsoleText(as, "\n" + what + ": " + error + "\n");
  throw FatalStop{0};
}
