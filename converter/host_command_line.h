// The Linux way of reading lodgen's command line: `lodgen [options] FILE`
// with a host path and short and long options, beside the DOS-style line.
#pragma once

#include <string>
#include <vector>

#include "common/host_args.h"
#include "converter/converter_state.h"

// Reads the options into the DOS-style option text of run.driver.commandLine
// (so that both styles reach the same settings through ParseConverterOptions)
// and the file names into run.driver. False after a usage error, which has
// been reported.
bool ReadHostCommandLine(ConverterRun& run, const std::vector<std::string>& args);
