// Handlers of the data, location, conditional and listing directives.
#pragma once

struct Assembler;

// Data: the bare size forms (.8 .16 .32) and the explicit .DATA form.
void DataStatement(Assembler& as);
void DirectiveData(Assembler& as);
void DirectiveAscii(Assembler& as);
void DirectiveAsciz(Assembler& as);
void DirectiveAscize(Assembler& as);
void DirectiveString(Assembler& as);
void DirectiveFill(Assembler& as);
void DirectiveBlk(Assembler& as);
void DirectiveRange(Assembler& as);

// Location counter and program.
void DirectiveLoc(Assembler& as);
void DirectiveApc(Assembler& as);
void DirectiveAlign(Assembler& as);
void DirectiveEven(Assembler& as);
void DirectiveOdd(Assembler& as);
void DirectiveBase(Assembler& as);
void DirectiveStart(Assembler& as);
void DirectiveEnd(Assembler& as);
void DirectiveError(Assembler& as);
void DirectiveMessage(Assembler& as);

// Listing control.
void DirectiveList(Assembler& as);
void DirectiveEndlist(Assembler& as);
void DirectiveListif(Assembler& as);
void DirectivePage(Assembler& as);
void DirectiveTitle(Assembler& as);
void DirectiveChap(Assembler& as);
void DirectiveLayout(Assembler& as);
