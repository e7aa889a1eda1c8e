#!/usr/bin/env python3
"""Every Intel 8080 instruction form (with --8085 also RIM and SIM).

Writes REF, the same instructions in Zilog mnemonics for a Z80 assembler (the
8080's opcodes are a subset of the Z80's; RIM and SIM, which the Z80 lacks,
as DEFB), and ASM, the program in Intel mnemonics for astarn.
"""
import sys

R = ["B", "C", "D", "E", "H", "L", "M", "A"]
Z = {"B": "B", "C": "C", "D": "D", "E": "E", "H": "H", "L": "L", "M": "(HL)", "A": "A"}
RP = {"B": "BC", "D": "DE", "H": "HL", "SP": "SP"}
N = [0, 1, 127, 128, 255]
NN = [0, 4660, 65535]
CC = ["NZ", "Z", "NC", "C", "PO", "PE", "P", "M"]
ALU = [("ADD", "ADD A,"), ("ADC", "ADC A,"), ("SUB", "SUB "), ("SBB", "SBC A,"),
       ("ANA", "AND "), ("XRA", "XOR "), ("ORA", "OR "), ("CMP", "CP ")]
IMM = [("ADI", "ADD A,"), ("ACI", "ADC A,"), ("SUI", "SUB "), ("SBI", "SBC A,"),
       ("ANI", "AND "), ("XRI", "XOR "), ("ORI", "OR "), ("CPI", "CP ")]
IMPLIED = [("XCHG", "EX DE,HL"), ("DAA", "DAA"), ("CMA", "CPL"), ("STC", "SCF"),
           ("CMC", "CCF"), ("RLC", "RLCA"), ("RRC", "RRCA"), ("RAL", "RLA"), ("RAR", "RRA"),
           ("RET", "RET"), ("PCHL", "JP (HL)"), ("XTHL", "EX (SP),HL"), ("SPHL", "LD SP,HL"),
           ("EI", "EI"), ("DI", "DI"), ("HLT", "HALT"), ("NOP", "NOP")]


def forms(i8085):
    """(8080 text, Z80 text) pairs."""
    out = []
    for d in R:
        for s in R:
            if d != "M" or s != "M":
                out.append(("MOV %s,%s" % (d, s), "LD %s,%s" % (Z[d], Z[s])))
        for n in N:
            out.append(("MVI %s,%d" % (d, n), "LD %s,%d" % (Z[d], n)))
        out.append(("INR " + d, "INC " + Z[d]))
        out.append(("DCR " + d, "DEC " + Z[d]))
        for m, z in ALU:
            out.append(("%s %s" % (m, d), z + Z[d]))
    for m, z in IMM:
        for n in N:
            out.append(("%s %d" % (m, n), "%s%d" % (z, n)))
    for p, zp in RP.items():
        for nn in NN:
            out.append(("LXI %s,%d" % (p, nn), "LD %s,%d" % (zp, nn)))
        out.append(("INX " + p, "INC " + zp))
        out.append(("DCX " + p, "DEC " + zp))
        out.append(("DAD " + p, "ADD HL," + zp))
    for p, zp in [("B", "BC"), ("D", "DE"), ("H", "HL"), ("PSW", "AF")]:
        out.append(("PUSH " + p, "PUSH " + zp))
        out.append(("POP " + p, "POP " + zp))
    for p, zp in [("B", "BC"), ("D", "DE")]:
        out.append(("LDAX " + p, "LD A,(%s)" % zp))
        out.append(("STAX " + p, "LD (%s),A" % zp))
    for nn in NN:
        out += [("LDA %d" % nn, "LD A,(%d)" % nn), ("STA %d" % nn, "LD (%d),A" % nn),
                ("LHLD %d" % nn, "LD HL,(%d)" % nn), ("SHLD %d" % nn, "LD (%d),HL" % nn),
                ("JMP %d" % nn, "JP %d" % nn), ("CALL %d" % nn, "CALL %d" % nn)]
        for c in CC:
            out.append(("J%s %d" % (c, nn), "JP %s,%d" % (c, nn)))
            out.append(("C%s %d" % (c, nn), "CALL %s,%d" % (c, nn)))
    for c in CC:
        out.append(("R" + c, "RET " + c))
    for n in range(8):
        out.append(("RST %d" % n, "RST %d" % (n * 8)))
    for n in N:
        out.append(("IN %d" % n, "IN A,(%d)" % n))
        out.append(("OUT %d" % n, "OUT (%d),A" % n))
    out += IMPLIED
    if i8085:
        out += [("RIM", "DEFB 32"), ("SIM", "DEFB 48")]
    return out


def main():
    i8085 = "--8085" in sys.argv
    ref_name, asm_name = [a for a in sys.argv[1:] if not a.startswith("--")]
    pairs = forms(i8085)
    asm = [" .PROC 8080"] + ([" .PROCSET I8085"] if i8085 else []) + ["L0:"]
    asm += [" " + intel for intel, _ in pairs] + [" .END"]
    with open(ref_name, "w") as f:
        f.write("".join(z80 + "\n" for _, z80 in pairs))
    with open(asm_name, "w", newline="\r\n") as f:
        f.write("\n".join(asm) + "\n")


main()
