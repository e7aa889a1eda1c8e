// The command line in both styles, the definitions and directories it
// names, and the make rule of the files a run read.
#pragma once

#include <string>
#include <vector>

#include "common/host_args.h"

struct Assembler;
struct OutputFile;

// /D at the slash at position `slash` of LineBuffer: definitions or tracing.
void ReadDefinitions(Assembler& as, int slash);
// EnvDirs from TARN, else PATH.
void ReadEnvironmentDirectories(Assembler& as);
// Writes the make rule of the run for report.DepsFile into a private
// temporary, on the disk but not yet in place; false (said on the console)
// when it cannot be written, or a file name cannot be read by make.
bool WriteMakeRule(Assembler& as, OutputFile& file);
// Puts the rule written in place; false (said) when it stayed out.
bool PlaceMakeRule(Assembler& as, OutputFile& file);
// astarn [options] FILE, with host paths.
void ParseHostCommandLine(Assembler& as, const std::vector<std::string>& args);
