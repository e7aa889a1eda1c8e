// Scanning routines over LineBuffer at ScanPos, shared by every statement
// routine of the assembler.
#pragma once

#include <string_view>

struct Assembler;

bool IsBlankChar(unsigned char c);          // space or tab
bool IsStatementEndChar(unsigned char c);   // ";", CR or "\"
bool IsNameStart(unsigned char folded);     // "?", "A".."Z", "_"
bool IsNameChar(unsigned char folded);      // name start or digit

bool IsBlank(const Assembler& as);
bool IsComma(const Assembler& as);
bool AtStatementEnd(const Assembler& as);
bool IsDigit(Assembler& as);          // stores CurrentChar
bool HexDigitValue(Assembler& as);    // from CurrentChar into DigitValue
void SkipBlanks(Assembler& as);
void RequireBlank(Assembler& as);     // error 45 when no blank
bool MatchChar(Assembler& as, unsigned char c);
bool MatchKeyword(Assembler& as, std::string_view word);
int ScanName(Assembler& as);          // into NameBuffer, answers its length
bool SkipComma(Assembler& as);
void ExpectEnd(Assembler& as, int errorNumber);
void SkipToStatementEnd(Assembler& as);
void FindCommentStart(Assembler& as);

// Reads the next line from a macro body, the insert file or the main source.
void ReadLine(Assembler& as);
// The .INS directive.
void InsertDirective(Assembler& as);
void CloseInsert(Assembler& as);
// The end of the insert file: close it, run the checks of .END, go on with the source.
void EndInsertFile(Assembler& as);
