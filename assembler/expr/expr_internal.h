// Internal routines of the expression evaluator, shared by its two files.
#pragma once

#include "assembler/state/assembler.h"

// The first error of an evaluation stands; every later step is a no-op.
inline void SetExprError(Assembler& as, int n) {
  if (as.ExprError == 0) as.ExprError = static_cast<uint16_t>(n);
}
inline bool Valid(const Assembler& as) {
  return as.ExprError == 0;
}

// Pushes a slot set to 0; error 7 when all 16 are in use.
bool PushSlot(Assembler& as);
inline Value& TopSlot(Assembler& as) {
  return as.ExprStack[as.ExprDepth - 1];
}

// The levels of an expression, lowest precedence first. Each leaves one slot
// on the stack when it succeeds.
void ParseSum(Assembler& as);
void ParseProduct(Assembler& as);
void ParseOperand(Assembler& as);
// A relation behind the first sum: replaces the two sums by -1 or 0.
void ParseRelation(Assembler& as);
// A dotted function word at ScanPos (the "." included) and its operand.
void ParseFunction(Assembler& as);
