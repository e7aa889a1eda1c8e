// The expression evaluator: the one entry for every numeric operand.
#pragma once

#include <cstdint>

struct Assembler;

// Option bits of EvaluateExpression.
constexpr int EXPR_NO_RELATION = 0x01;      // no relational operator is looked for
constexpr int EXPR_PC_RELATIVE = 0x02;      // value minus APC and the relative base offset
constexpr int EXPR_KNOWN_PASS1 = 0x04;      // the value must be known in pass 1
constexpr int EXPR_ONES_COMPLEMENT = 0x08;  // negatives measured by ones' complement
constexpr int EXPR_REPORT = 0x10;           // report ExprError before returning false

// ExprAttributes bits.
constexpr uint8_t ATTR_NO_VALUE_SYMBOL = 0x01;
constexpr uint8_t ATTR_ALL_DEFINED = 0x04;
constexpr uint8_t ATTR_MULTIPLE = 0x08;
constexpr uint8_t ATTR_FORWARD = 0x10;
constexpr uint8_t ATTR_ADDRESS = 0x80;

// Parses the expression at ScanPos; true when it is usable and fits `width`
// bits. Result in ExprValue, ExprLowByte, ExprAttributes, ExprError.
bool EvaluateExpression(Assembler& as, int width, int options);
bool ExprValid(const Assembler& as);
