// The directive dispatcher, the data and location directives, conditional
// assembly and listing control, and EmitByte.
#pragma once

#include <cstdint>

struct Assembler;

void DispatchDirective(Assembler& as, bool fullSet);
void EmitByte(Assembler& as, uint8_t b);
// The same as EmitByte for each of n bytes, in one step where it can.
void EmitBytes(Assembler& as, const uint8_t* bytes, int n);
void EmitValue(Assembler& as, int n);
int ParseSizeSuffix(Assembler& as);
void CheckRange(Assembler& as, int n);
void EndDirective(Assembler& as);

void DirectiveIf(Assembler& as);
void DirectiveElse(Assembler& as);
void DirectiveEndif(Assembler& as);

// Location counter in address units (the value of APC).
uint32_t LocationCounter(const Assembler& as);
void SetLocationCounter(Assembler& as, uint32_t value);
// Resets the per-pass state of the location counters and data directives.
void ResetLocationState(Assembler& as);
