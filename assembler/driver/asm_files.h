// The files of one assembler run, opened by DOS name through the host layer.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

struct Assembler;

struct AsmInput {
  std::FILE* file = nullptr;
  std::string hostPath;
  bool lfOnly = false;    // the file's lines end in a bare LF (seen at its first line end)
  bool sawLineEnd = false;
  bool atEnd = true;
};

struct AsmOutput {
  std::FILE* file = nullptr;
  std::string hostPath;
  bool lfOnly = false;  // write bare LF instead of CR LF (annotated copies of LF sources)
};

struct AsmFiles {
  AsmInput source, insert, support;
  AsmOutput annotated, insertAnnotated, object, listing, xref, symbolFile, errorFile;
};

// Opens a DOS name for reading; false when it cannot be opened.
bool OpenInputFile(AsmInput& in, const std::string& dosName);
// Reads one line without its line end, cut to `max` characters. False at the end.
bool ReadInputLine(Assembler& as, AsmInput& in, std::string& line, size_t max = 127);
bool CloseInput(AsmInput& in);
bool RewindInput(AsmInput& in);
// Creates a DOS name for writing; false when it cannot be created.
bool CreateOutputFile(AsmOutput& out, const std::string& dosName);
// Writes text; "\r\n" becomes "\n" when the output is lfOnly. A failed write
// ends the run with the host's error text.
void WriteOutput(Assembler& as, AsmOutput& out, std::string_view text);
bool CloseOutput(AsmOutput& out);
bool DeleteOutput(AsmOutput& out);          // closes, then deletes
bool DeleteInput(AsmInput& in);             // closes, then deletes
// Renames a closed output over the host file of `target` (atomic replace).
bool RenameOutputOver(AsmOutput& out, const std::string& targetHostPath);
inline bool IsOpen(const AsmOutput& out) { return out.file != nullptr; }
inline bool IsOpen(const AsmInput& in) { return in.file != nullptr; }
