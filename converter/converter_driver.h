// LODGEN's driver: the command line, the questions, the files and the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter/converter_state.h"

// The whole program: banner, options, questions, files, reading, writing.
// Answers the exit code: 0 after a good run (or an empty input name), 1
// after any failure, whose output begun is removed.
int RunConverter(ConverterRun& run, const std::vector<std::string>& args);

// " " + every argument + " " + " ", a..z folded to capitals.
std::string BuildCommandLine(const std::vector<std::string>& args);

// Takes the value-slash-letter options out of run.driver.commandLine.
void ParseConverterOptions(ConverterRun& run);
// The questions the command line left open, then the image buffer.
void AskConverterSettings(ConverterRun& run);
// Opens the input and creates the output; false when the user gave an empty
// input name (the run ends without output).
bool OpenConverterFiles(ConverterRun& run);
// Closes whatever is open; a failure is reported ("Input close error",
// "Output close error") and answered false.
bool CloseConverterFiles(ConverterRun& run);

// One answer line (10 characters kept): its first character in capitals, "N"
// for an empty line.
char AskYesNo(ConverterRun& run, std::string_view prompt);

// File naming. Dots are looked for in the last path component only, so that
// a dot in a directory name is not taken for the extension.
std::string InputFileName(std::string_view name);   // ".MUF" added when there is no extension
std::string OutputBaseName(std::string_view name);  // up to the first "." of the file name
std::string OutputFileName(std::string_view name, std::string_view extension);
