// The predefined symbols of a run, entered before pass 1.
#pragma once

struct Assembler;

void EnterPredefinedSymbols(Assembler& as);
