// The directive dispatcher, the data and location directives, conditional
// assembly and listing control.
#pragma once

#include <cstdint>

struct Assembler;

void DispatchDirective(Assembler& as, bool fullSet);

void DirectiveIf(Assembler& as);
void DirectiveElse(Assembler& as);
void DirectiveEndif(Assembler& as);
