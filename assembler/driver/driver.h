// The run as a whole: the command line, the two passes and the settling of
// the files, in the order RunAssembler calls them.
#pragma once

#include <string>
#include <vector>

struct Assembler;
struct DateTime;

void SetDateTimeTexts(Assembler& as, const DateTime& now);
void ParseCommandLine(Assembler& as, const std::vector<std::string>& args);
void RunPasses(Assembler& as);
void InitPass(Assembler& as);
void AssembleStatement(Assembler& as);
void FinishFiles(Assembler& as);
// The whole run: returns the exit code 0, 1 or 4.
int RunAssembler(Assembler& as, const std::vector<std::string>& args);
