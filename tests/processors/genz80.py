#!/usr/bin/env python3
"""Every documented Z80 instruction form with boundary operands.

Writes REF, plain instruction lines for a reference assembler (decimal
numbers, relative jumps with absolute target addresses), and ASM, the same
program for astarn (targets written as L0+address).
With --undoc the undocumented instructions follow (".PROCSET UNDOC"); with
--pasmo only those pasmo knows (the index halves and SLL).
"""
import sys

R = ["B", "C", "D", "E", "H", "L", "A"]
N = [0, 1, 127, 128, 255]
NN = [0, 4660, 65535]
D = [-128, -1, 0, 1, 127]
CC = ["NZ", "Z", "NC", "C", "PO", "PE", "P", "M"]


def idx(reg, d):
    return "(%s%+d)" % (reg, d)


def mem8():
    """(HL), (IX+d), (IY+d) operands."""
    return ["(HL)"] + [idx(x, d) for x in ("IX", "IY") for d in D]


def undocumented(every):
    """The undocumented forms; every=False: only the index halves and SLL."""
    out = []
    for x in ["IX", "IY"]:
        halves = [x + "H", x + "L"]
        for h in halves:
            for r in ["B", "C", "D", "E", "A"] + halves:
                out.append("LD %s,%s" % (h, r))
                if r not in halves:
                    out.append("LD %s,%s" % (r, h))
            for n in N:
                out.append("LD %s,%d" % (h, n))
            for m, prefix in [("ADD", "A,"), ("ADC", "A,"), ("SUB", ""), ("SBC", "A,"),
                              ("AND", ""), ("XOR", ""), ("OR", ""), ("CP", "")]:
                out.append("%s %s%s" % (m, prefix, h))
            out.append("INC " + h)
            out.append("DEC " + h)
    for s in R + mem8():
        out.append("SLL " + s)
    if not every:
        return out
    out += ["IN F,(C)", "IN (C)", "OUT (C),0"]
    for m in ["RLC", "RRC", "RL", "RR", "SLA", "SRA", "SLL", "SRL"]:
        for r in R:
            out.append("%s %s,%s" % (m, idx("IX", -128), r))
            out.append("%s %s,%s" % (m, idx("IY", 127), r))
    for m in ["RES", "SET"]:
        for b in range(8):
            for r in R:
                out.append("%s %d,%s,%s" % (m, b, idx("IX" if b % 2 else "IY", b * 9 - 30), r))
    return out


def main():
    undoc = "--undoc" in sys.argv
    ref_name, asm_name = [a for a in sys.argv[1:] if not a.startswith("--")]
    ref, asm = [], [" .PROC Z80"] + ([" .PROCSET UNDOC"] if undoc else []) + ["L0:"]
    def both(text):
        ref.append(text)
        asm.append(" " + text)
    # Relative jumps first, after 130 one-byte instructions, so every
    # address is known here: backward and forward, offsets -128 and +127.
    for _ in range(130):
        both("NOP")
    addr = 130
    for m in ["JR ", "JR NZ,", "JR Z,", "JR NC,", "JR C,", "DJNZ "]:
        for offset in [-128, -2, 0, 5, 127]:
            target = addr + 2 + offset
            ref.append("%s%d" % (m, target))
            asm.append(" %sL0+%d" % (m, target))
            addr += 2
    # References to FWD, the label of the first load below, which pass 1
    # does not know yet.
    ahead = [("JP {f}", 3), ("CALL {f}", 3), ("LD HL,{f}", 3), ("LD A,({f})", 3), ("JR {f}", 2),
             ("DJNZ {f}", 2)]
    fwd = addr + sum(size for _, size in ahead)
    for text, _ in ahead:
        ref.append(text.format(f=fwd))
        asm.append(" " + text.format(f="FWD"))
    labelled = len(asm)
    # 8-bit loads
    for a in R:
        for b in R:
            both("LD %s,%s" % (a, b))
        for n in N:
            both("LD %s,%d" % (a, n))
        for m in mem8():
            both("LD %s,%s" % (a, m))
            both("LD %s,%s" % (m, a))
    asm[labelled] = "FWD:" + asm[labelled]
    for m in mem8():
        for n in N:
            both("LD %s,%d" % (m, n))
    for x in ["LD A,(BC)", "LD A,(DE)", "LD (BC),A", "LD (DE),A", "LD A,I", "LD A,R",
              "LD I,A", "LD R,A"]:
        both(x)
    for nn in NN:
        both("LD A,(%d)" % nn)
        both("LD (%d),A" % nn)
    # 16-bit loads
    for rr in ["BC", "DE", "HL", "SP", "IX", "IY"]:
        for nn in NN:
            both("LD %s,%d" % (rr, nn))
            both("LD %s,(%d)" % (rr, nn))
            both("LD (%d),%s" % (nn, rr))
    for rr in ["HL", "IX", "IY"]:
        both("LD SP,%s" % rr)
    for rr in ["BC", "DE", "HL", "AF", "IX", "IY"]:
        both("PUSH %s" % rr)
        both("POP %s" % rr)
    for x in ["EX DE,HL", "EX AF,AF'", "EXX", "EX (SP),HL", "EX (SP),IX", "EX (SP),IY"]:
        both(x)
    for m in ["LDI", "LDIR", "LDD", "LDDR", "CPI", "CPIR", "CPD", "CPDR"]:
        both(m)
    # 8-bit arithmetic and logic
    for m, prefix in [("ADD", "A,"), ("ADC", "A,"), ("SUB", ""), ("SBC", "A,"), ("AND", ""),
                      ("XOR", ""), ("OR", ""), ("CP", "")]:
        for s in R + mem8() + [str(n) for n in N]:
            both("%s %s%s" % (m, prefix, s))
    for m in ["INC", "DEC"]:
        for s in R + mem8() + ["BC", "DE", "HL", "SP", "IX", "IY"]:
            both("%s %s" % (m, s))
    for m in ["DAA", "CPL", "NEG", "CCF", "SCF", "NOP", "HALT", "DI", "EI", "IM 0", "IM 1",
              "IM 2", "RLCA", "RLA", "RRCA", "RRA", "RLD", "RRD", "EXX", "RETI", "RETN", "RET",
              "INI", "INIR", "IND", "INDR", "OUTI", "OTIR", "OUTD", "OTDR", "JP (HL)", "JP (IX)",
              "JP (IY)"]:
        both(m)
    # 16-bit arithmetic
    for ss in ["BC", "DE", "HL", "SP"]:
        both("ADD HL,%s" % ss)
        both("ADC HL,%s" % ss)
        both("SBC HL,%s" % ss)
    for x in ["IX", "IY"]:
        for pp in ["BC", "DE", x, "SP"]:
            both("ADD %s,%s" % (x, pp))
    # Rotates, shifts and bits
    for m in ["RLC", "RL", "RRC", "RR", "SLA", "SRA", "SRL"]:
        for s in R + mem8():
            both("%s %s" % (m, s))
    for m in ["BIT", "SET", "RES"]:
        for b in range(8):
            for s in R + ["(HL)", idx("IX", -128), idx("IY", 127)]:
                both("%s %d,%s" % (m, b, s))
    # Jumps and calls
    for nn in NN:
        both("JP %d" % nn)
        both("CALL %d" % nn)
        for c in CC:
            both("JP %s,%d" % (c, nn))
            both("CALL %s,%d" % (c, nn))
    for c in CC:
        both("RET %s" % c)
    for p in range(0, 64, 8):
        both("RST %d" % p)
    # Input and output
    for n in N:
        both("IN A,(%d)" % n)
        both("OUT (%d),A" % n)
    for r in R:
        both("IN %s,(C)" % r)
        both("OUT (C),%s" % r)
    if undoc:
        for text in undocumented("--pasmo" not in sys.argv):
            both(text)
    asm.append(" .END")
    with open(ref_name, "w") as f:
        f.write("\n".join(ref) + "\n")
    with open(asm_name, "w", newline="\r\n") as f:
        f.write("\n".join(asm) + "\n")


main()
