#!/usr/bin/env python3
"""Every Intel 8086 instruction form in nasm's syntax, with boundary operands.

Writes REF, plain instruction lines for nasm (decimal numbers, jump operands
as absolute target addresses), and ASM, the same program for astarn (targets
written as L0+address).
"""
import sys

R8 = ["AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"]
R16 = ["AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"]
SREG = ["ES", "CS", "SS", "DS"]
# every r/m with every mod: none, byte and word displacements, a bare address,
# both orders of base and index, and segment overrides
BASES = ["BX+SI", "BX+DI", "BP+SI", "BP+DI", "SI", "DI", "BP", "BX"]
MEM_ALL = (["[%s]" % b for b in BASES] + ["[SI+BX]", "[DI+BX]", "[SI+BP]", "[DI+BP]"]
           + ["[%s%+d]" % (b, d) for b in BASES for d in (0, 1, -128, 127, 128, -129, 4660)]
           + ["[BP-32768]", "[0]", "[1234]", "[65535]"]
           + ["[%s:%s]" % (s, m) for s in SREG for m in ("BX", "BP+DI+5", "4660")])
MEM = ["[BX+SI]", "[BP]", "[DI+5]", "[BX+DI-300]", "[4660]", "[ES:BX+SI+1]"]
IMM8 = [0, 1, 127, 128, 255, -1, -128]
IMM16 = [0, 1, 127, 128, -128, -129, 255, 4660, 65408, 65535, -1, -32768]
ALU = ["ADD", "OR", "ADC", "SBB", "AND", "SUB", "XOR", "CMP"]
SHIFTS = ["ROL", "ROR", "RCL", "RCR", "SHL", "SAL", "SHR", "SAR"]
UNARY = ["NOT", "NEG", "MUL", "IMUL", "DIV", "IDIV"]
JCC = ["JO", "JNO", "JB", "JC", "JNAE", "JAE", "JNB", "JNC", "JE", "JZ", "JNE", "JNZ", "JBE",
       "JNA", "JA", "JNBE", "JS", "JNS", "JP", "JPE", "JNP", "JPO", "JL", "JNGE", "JGE", "JNL",
       "JLE", "JNG", "JG", "JNLE", "LOOP", "LOOPE", "LOOPZ", "LOOPNE", "LOOPNZ", "JCXZ"]
IMPLIED = ["MOVSB", "MOVSW", "CMPSB", "CMPSW", "STOSB", "STOSW", "LODSB", "LODSW", "SCASB",
           "SCASW", "DAA", "DAS", "AAA", "AAS", "NOP", "CBW", "CWD", "WAIT", "FWAIT", "PUSHF",
           "POPF", "SAHF", "LAHF", "INT3", "INTO", "IRET", "XLAT", "XLATB", "HLT", "CMC", "CLC",
           "STC", "CLI", "STI", "CLD", "STD", "AAM", "AAD", "RET", "RETN", "RETF",
           "REP", "REPE", "REPZ", "REPNE", "REPNZ", "LOCK", "ES", "CS", "SS", "DS"]


def data_forms():
    out = []
    for m in ALU:
        for a in R8:
            out += ["%s %s,%s" % (m, a, b) for b in R8]
            out += ["%s %s,%d" % (m, a, n) for n in IMM8]
        for a in R16:
            out += ["%s %s,%s" % (m, a, b) for b in R16]
            out += ["%s %s,%d" % (m, a, n) for n in IMM16]
        for x in MEM:
            out += ["%s %s,%s" % (m, r, x) for r in ("AL", "DH", "AX", "SI")]
            out += ["%s %s,%s" % (m, x, r) for r in ("AL", "BH", "AX", "DI")]
            out += ["%s BYTE %s,%d" % (m, x, n) for n in (1, 255, -1)]
            out += ["%s WORD %s,%d" % (m, x, n) for n in (1, -1, 128, 65535, 4660)]
            out += ["%s BYTE %s,CL" % (m, x), "%s WORD %s,DX" % (m, x)]
    for x in MEM_ALL:
        out += ["MOV %s,%s" % (r, x) for r in ("AX", "BX", "AL", "CH")]
        out += ["MOV %s,%s" % (x, r) for r in ("AX", "BP", "AL", "DL")]
    for a in R8:
        out += ["MOV %s,%s" % (a, b) for b in R8]
        out += ["MOV %s,%d" % (a, n) for n in IMM8]
    for a in R16:
        out += ["MOV %s,%s" % (a, b) for b in R16 + SREG]
        out += ["MOV %s,%d" % (a, n) for n in IMM16]
    for s in ("ES", "SS", "DS"):
        out += ["MOV %s,%s" % (s, r) for r in R16]
        out += ["MOV %s,%s" % (s, x) for x in MEM]
    for x in MEM:
        out += ["MOV %s,%s" % (x, s) for s in SREG]
        out += ["MOV BYTE %s,%d" % (x, n) for n in (0, 255, -1)]
        out += ["MOV WORD %s,%d" % (x, n) for n in (0, 1, 65535, -1)]
        out += ["MOV WORD %s,ES" % x, "MOV BYTE %s,AL" % x, "MOV WORD %s,AX" % x,
                "MOV AL,BYTE %s" % x, "MOV SI,WORD %s" % x, "MOV AX,WORD %s" % x]
    for m in ("TEST", "XCHG"):
        for a in R8:
            out += ["%s %s,%s" % (m, a, b) for b in R8]
        for a in R16:
            out += ["%s %s,%s" % (m, a, b) for b in R16]
        for x in MEM:
            out += ["%s %s,%s" % (m, r, x) for r in ("AL", "BH", "AX", "SI")]
            out += ["%s %s,%s" % (m, x, r) for r in ("CL", "BH", "AX", "SP")]
            out += ["%s BYTE %s,DL" % (m, x), "%s WORD %s,DX" % (m, x)]
    for r in R8:
        out += ["TEST %s,%d" % (r, n) for n in IMM8]
    for r in R16:
        out += ["TEST %s,%d" % (r, n) for n in IMM16]
    for x in MEM:
        out += ["TEST BYTE %s,%d" % (x, n) for n in (0, 255)]
        out += ["TEST WORD %s,%d" % (x, n) for n in (1, 65535)]
        out += ["LEA SI,%s" % x, "LDS BX,%s" % x, "LES DI,%s" % x]
    for m in ("LEA", "LDS", "LES"):
        out += ["%s %s,[BX+SI+4]" % (m, r) for r in R16]
    for m in SHIFTS:
        for r in R8 + R16:
            out += ["%s %s,1" % (m, r), "%s %s,CL" % (m, r)]
        for x in MEM:
            out += ["%s BYTE %s,1" % (m, x), "%s WORD %s,CL" % (m, x)]
    for m in UNARY + ["INC", "DEC"]:
        out += ["%s %s" % (m, r) for r in R8 + R16]
        for x in MEM:
            out += ["%s BYTE %s" % (m, x), "%s WORD %s" % (m, x)]
    for m in ("PUSH", "POP"):
        out += ["%s %s" % (m, r) for r in R16]
        out += ["%s %s" % (m, s) for s in SREG if not (m == "POP" and s == "CS")]
        out += ["%s WORD %s" % (m, x) for x in MEM]
    for n in IMM8[:5]:
        out += ["IN AL,%d" % n, "IN AX,%d" % n, "OUT %d,AL" % n, "OUT %d,AX" % n, "INT %d" % n,
                "AAM %d" % n, "AAD %d" % n]
    out += ["IN AL,DX", "IN AX,DX", "OUT DX,AL", "OUT DX,AX"]
    for n in (0, 2, 65535):
        out += ["RET %d" % n, "RETN %d" % n, "RETF %d" % n]
    for m in ("REP", "REPE", "REPZ", "REPNE", "REPNZ") + tuple(SREG):
        out += ["%s %s" % (m, s) for s in IMPLIED[:10]]
    out += IMPLIED
    for m in ("JMP", "CALL"):
        out += ["%s %s" % (m, r) for r in R16]
        out += ["%s %s" % (m, x) for x in MEM]
        out += ["%s WORD %s" % (m, x) for x in MEM]
        out += ["%s FAR %s" % (m, x) for x in MEM]
        out += ["%s 4660:22136" % m, "%s 0:0" % m, "%s 65535:65535" % m]
    return out


def main():
    ref_name, asm_name = sys.argv[1:3]
    ref, asm = [], [" .PROC 8086", "L0:"]
    addr = 0
    def jump(m, target, size):
        nonlocal addr
        ref.append("%s %d" % (m, target))
        asm.append(" %s L0+%d" % (m, target))
        addr += size
    # Relative jumps first, after 130 one-byte instructions, so that every
    # address is known in pass 1: backward, forward, at the ends of the short range.
    for _ in range(130):
        ref.append("NOP")
        asm.append(" NOP")
    addr = 130
    for m in JCC + ["JMP SHORT", "JMP"]:
        for offset in (-128, -2, 0, 5, 127):
            jump(m, addr + 2 + offset, 2)
    for m, size in (("JMP NEAR", 3), ("CALL", 3), ("CALL NEAR", 3)):
        for offset in (-32768, -129, 0, 128, 32767):
            jump(m, (addr + size + offset) % 65536, size)
    for text in data_forms():
        ref.append(text)
        asm.append(" " + text)
    # A forward target is not known in pass 1: JMP takes the near form
    # (nasm's JMP NEAR) unless SHORT is written; a known one within reach is short.
    # A forward displacement or immediate takes the word form (FWD does not
    # fit a byte).
    ref += ["BACK: NOP", "JMP NEAR FWD", "JMP SHORT FWD", "CALL FWD", "MOV AX,[BX+FWD]",
            "ADD BX,FWD", "JMP BACK", "FWD: NOP"]
    asm += ["BACK: NOP", " JMP FWD", " JMP SHORT FWD", " CALL FWD", " MOV AX,[BX+FWD]",
            " ADD BX,FWD", " JMP BACK", "FWD: NOP"]
    asm.append(" .END")
    with open(ref_name, "w") as f:
        f.write("\n".join(ref) + "\n")
    with open(asm_name, "w", newline="\r\n") as f:
        f.write("\n".join(asm) + "\n")


main()
