// The files of one assembler run. Inputs and outputs are the host layer's
// checked files; outputs remember whether they keep bare LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/files.h"
#include "common/safe_files.h"

struct Assembler;

struct AsmOutput {
  OutputFile file;
  bool lfOnly = false;  // annotated copy of a source with bare LF line ends
  uint32_t linesWritten = 0;
};

struct AsmFiles {
  InputFile source, insert, support;
  AsmOutput annotated, insertAnnotated, object, listing, xref, symbolFile, errorFile;
  // The versions of the source and the insert file that their annotated
  // copies were made from: a file changed since is not replaced.
  FileStamp sourceStamp, insertStamp;
};

// Writes text to an open output; "\r\n" becomes "\n" when lfOnly. Nothing
// happens when the output is not open. A failed write ends the run with the
// host's error text.
void WriteOutput(Assembler& as, AsmOutput& out, std::string_view text);
// The same for text that holds `lines` line ends, counted by the caller.
void WriteOutputLines(Assembler& as, AsmOutput& out, std::string_view text, uint32_t lines);
// Writes the line just read with its own line end, so that a copy keeps every
// byte of it (a CR before the end of a line in a bare-LF file too); a last
// line without an end gets the output's.
void WriteFileLine(Assembler& as, AsmOutput& out);
// Ends the run after a failed file operation the messages do not name.
[[noreturn]] void FailIo(Assembler& as, const std::string& what, const std::string& error);
// The next whole line of an input (callers cut it), valid until the next
// read from that input; false at its end. A failed read ends the run.
inline bool ReadInputLine(Assembler& as, InputFile& in, std::string_view& line) {
  if (NextTextLine(in, line)) return true;
  if (in.failed) FailIo(as, "Read error: " + in.name, in.error);
  return false;
}

inline bool IsOpen(const AsmOutput& out) {
  return out.file.open;
}
inline bool IsOpen(const InputFile& in) {
  return in.open;
}
