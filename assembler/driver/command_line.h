// The command line in both styles, the definitions and directories it
// names, and the make rule of the files a run read.
#pragma once

#include <string>
#include <vector>

#include "common/host_args.h"

struct Assembler;

// /D at the slash at position `slash` of LineBuffer: definitions or tracing.
void ReadDefinitions(Assembler& as, int slash);
// EnvDirs from TARN, else PATH.
void ReadEnvironmentDirectories(Assembler& as);
// Writes the make rule of the run to report.DepsFile; false when it failed.
bool WriteMakeRule(Assembler& as);
// astarn [options] FILE, with host paths.
void ParseHostCommandLine(Assembler& as, const std::vector<std::string>& args);
