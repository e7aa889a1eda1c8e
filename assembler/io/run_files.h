// The files of a run by name: file names read from a line, the support-file
// and insert-file searches, the outputs created, and how they are settled.
#pragma once

#include <string>

#include "common/files.h"

struct Assembler;
struct AsmOutput;

// Reads a file name at ScanPos (blanks skipped first) into CurrentFileName.
void ReadFileName(Assembler& as);
// ReadFileName plus an extension (".ASM" when none is written).
void ReadSourceName(Assembler& as);
// The name cut before its first "." with the extension appended.
std::string ReplaceExtension(const std::string& name, const std::string& extension);
// Finds and opens CurrentFileName by the support-file order (current
// directory, /A list, TARN or PATH, then the toolkit's data directory).
bool SearchSupportFile(Assembler& as, InputFile& file);
// The insert-file order: /I list, then the name as given.
bool SearchInsertFile(Assembler& as, InputFile& file);
// Creates an output of the run under name (fatal 105 when it cannot be).
void CreateRunOutput(Assembler& as, AsmOutput& out, const std::string& name);
// Remembers an input the run read, for the make rule (--deps).
void NoteFileRead(Assembler& as, const InputFile& file);
// "Close error: ", "Delete error: " or "Rename error: " with the file code.
void ReportFileFailure(Assembler& as, const char* operation, char code);
// Closes an output; one that could not be written whole is reported with
// "Close error: " and its code, then its name and the host's reason, and is
// removed, and the run ends with exit code 4.
void CloseOrFail(Assembler& as, AsmOutput& out, char code);
// Closes and removes an output ("Delete error: " and the code on failure).
void DeleteOrReport(Assembler& as, AsmOutput& out, char code);
// Puts an annotated copy in the place of the file it was made from, only
// when it was written, synced and closed without error; otherwise the file
// stays as it was, the copy is removed and the run ends with exit code 4.
void ReplaceWithCopy(Assembler& as, AsmOutput& copy, const std::string& original, char copyCode,
                     char originalCode);
