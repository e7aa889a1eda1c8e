// Error reporting: the message file, the error routine, the display of a
// line error and the progress marks with their keys. Every subsystem reports
// through here; nothing here calls back into a subsystem.
#pragma once

#include <string>

struct Assembler;

// Errors: n <= 100 marks the line (pass 2), n > 100 stops the run.
void ReportError(Assembler& as, int n);
// Puts the text of message n into a string (n in decimal when unknown).
std::string GetMessage(Assembler& as, int n);
// Shows the line error of the current line on the console, in the listing,
// the error file and the annotated copies.
void ShowLineError(Assembler& as);
// Every 100th line a "*" on the console; S stops the run, W waits on errors.
void ShowProgress(Assembler& as);
