// The command line, the names it derives, the support-file and insert-file
// searches, and the settling of files at the end of a run.
#pragma once

#include <string>

#include "common/files.h"

struct Assembler;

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
// "Close error: ", "Delete error: " or "Rename error: " with the file code.
void ReportFileFailure(Assembler& as, const char* operation, char code);
