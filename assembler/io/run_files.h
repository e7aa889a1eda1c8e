// The files of a run by name: file names read from a line, the support-file
// and insert-file searches, the outputs created, and how they are settled.
#pragma once

#include <string>

#include "common/files.h"
#include "common/safe_files.h"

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
// Creates an output of the run under name (fatal 105 when it cannot be): a
// private temporary that takes the named file's place when it is closed, or
// a device or FIFO written as it stands.
void CreateRunOutput(Assembler& as, AsmOutput& out, const std::string& name);
// Creates a work file of the run (the cross-reference records): a file
// without a name, called `name` in messages (fatal 105 when it cannot be, or
// when no file of that name could be made).
void CreateRunWorkFile(Assembler& as, AsmOutput& out, const std::string& name);
// Creates the annotated copy of a file that is read, under the name
// copyName (fatal 105 when it cannot be): a private temporary beside the
// file, which replaces it at the end. `stamp` remembers the version read. A
// file that is not a regular file (a device, a FIFO) gets no copy.
void CreateAnnotatedCopy(Assembler& as, AsmOutput& copy, const InputFile& original,
                         FileStamp& stamp, const std::string& originalName,
                         const std::string& copyName);
// Whether an insert file may be rewritten with its error lines: a regular
// file under the current directory, the source's own directory or a
// directory of the insert list, whose name does not begin with a dot. Any
// other insert file is only read.
bool MayRewriteInsert(Assembler& as, const InputFile& insert);
// Remembers an input the run read, for the make rule (--deps).
void NoteFileRead(Assembler& as, const InputFile& file);
// "Close error: ", "Delete error: " or "Rename error: " with the file code.
void ReportFileFailure(Assembler& as, const char* operation, char code);
// Closes an output and puts it in its named file's place. One that could
// not be written whole is reported with "Close error: " and its code, then
// its name and the host's reason; the named file stays as it was, and the
// run ends with exit code 4. False then.
bool CloseOrFail(Assembler& as, AsmOutput& out, char code);
// Discards an output and removes the regular file it is named after, so
// that none stays ("Delete error: " and the code on failure).
void DeleteOrReport(Assembler& as, AsmOutput& out, char code);
// Discards what was written to an output; the named file stays as it was.
void DiscardOrReport(Assembler& as, AsmOutput& out, char code);
// Puts an annotated copy in the place of the file it was made from, only
// when it was written and synced without error and the file is still the
// version read (`stamp`, checked under the file's lock); otherwise the file
// stays as it was. A failure is reported and ends the run with exit code 4;
// a file changed meanwhile is left alone and the copy kept under its own
// name beside it.
void ReplaceWithCopy(Assembler& as, AsmOutput& copy, const FileStamp& stamp,
                     const std::string& original, char copyCode, char originalCode);
