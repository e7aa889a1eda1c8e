// The table-driven instruction encoder and the processor directives.
#pragma once

struct Assembler;

// Encodes the instruction whose mnemonic is in NameBuffer, with ScanPos at
// the operand field; only called when a description is loaded.
void AssembleInstruction(Assembler& as);
// .PROC name, .PROCSET name{,name}, .PROCVAL name value{,name value}.
void DirectiveProc(Assembler& as);
void DirectiveProcset(Assembler& as);
void DirectiveProcval(Assembler& as);
// ProcValues and MsbFirst from the table; at each pass start and by .PROC.
void ResetProcessorValues(Assembler& as);
// The table-of-contents entries of the listing (pass 1 only).
void ReportProcSet(Assembler& as);
void ReportProcVal(Assembler& as);
