#!/usr/bin/env python3
"""Every Motorola 68000 instruction with the effective addresses it allows.

Writes REF, lines in Motorola syntax for GNU as (register lists as D0-D3/A0,
PC-relative operands and branch targets as L0+address), and ASM, the same
program for astarn (register lists as D0..D3|A0).
"""
import sys

SIZES = [".B", ".W", ".L"]
CC = ["HI", "LS", "CC", "HS", "CS", "LO", "NE", "EQ", "VC", "VS", "PL", "MI", "GE", "LT", "GT",
      "LE"]
CC_GAS = [c for c in CC if c not in ("HS", "LO")]  # GNU as knows them only for Bcc


def eas(_=None):
    """Effective addresses by kind: (kind, text). PC-relative targets are
    written from the instruction's own address ("." for GNU as, APC for astarn)."""
    return [
        ("dn", "D3"), ("an", "A5"), ("ind", "(A2)"), ("post", "(A6)+"), ("pre", "-(A1)"),
        ("pre", "-(SP)"), ("d16", "100(A4)"), ("d16", "-32768(A0)"), ("d16", "0(A3)"),
        ("d8", "5(A0,D1.W)"), ("d8", "-128(A2,A3.L)"), ("d8", "(A1,D7.W)"), ("absw", "4660"),
        ("absw", "32767"), ("absl", "32768"), ("absl", "16777215"), ("absw", "-2"),
        ("pcd", ".+40(PC)"), ("pcd", ".-30000(PC)"), ("pcx", ".+10(PC,D2.L)"),
        ("pcx", ".-100(PC,A0.W)"),
    ]


DATA_ALT = {"dn", "ind", "post", "pre", "d16", "d8", "absw", "absl"}
ALT = DATA_ALT | {"an"}
MEM_ALT = DATA_ALT - {"dn"}
CONTROL = {"ind", "d16", "d8", "absw", "absl", "pcd", "pcx"}
DATA = DATA_ALT | {"pcd", "pcx"}
ALL = DATA | {"an"}
IMM = {".B": [0, 127, -1, 255], ".W": [0, 9, -32768, 65535], ".L": [0, 9, 200, -129, 123456789]}


class Forms:
    def __init__(self):
        self.ref, self.asm = [], []

    def add(self, text, astarn=None):
        self.ref.append(text)
        self.asm.append(" " + (astarn or text).replace(".+", "APC+").replace(".-", "APC-"))


def one(f, m, kinds, sizes):
    for sz in sizes:
        for k, e in eas():
            if k in kinds and not (sz == ".B" and k == "an"):
                f.add("%s%s %s" % (m, sz, e))


def main():
    ref_name, asm_name = sys.argv[1:3]
    f = Forms()
    # Branches first, after 100 NOPs: backward and forward, both widths
    for _ in range(100):
        f.add("NOP")
    addr = 200
    for m in ["BRA", "BSR"] + ["B" + c for c in CC]:
        for off in (-128, -2, 2, 126):
            f.add("%s.S L0+%d" % (m, addr + 2 + off))
            addr += 2
        for off in (-200, -130, 0, 130, 32766):
            f.add("%s L0+%d" % (m, addr + 2 + off))
            addr += 4
    for m in ["DBT", "DBF", "DBRA"] + ["DB" + c for c in CC_GAS]:
        f.add("%s D4,L0+%d" % (m, addr + 2 - 200))
        f.add("%s D0,L0+%d" % (m, addr + 4 + 2 + 300))
        addr += 8
    # References to FWD and FWD2, the labels of the first two MOVE forms
    # below, which pass 1 does not know yet: an address takes the long word,
    # d(An) keeps its displacement, MOVE.L # and ADD # stay themselves (not
    # MOVEQ or ADDQ); GNU as is given those forms and the values.
    ahead = [("MOVE.W ({f}).L,D1", "MOVE.W FWD,D1", 6), ("MOVE.W D1,({f}).L", "MOVE.W D1,FWD", 6),
             ("ADDI.W #5,({f}).L", "ADDI.W #5,FWD", 8), ("MOVE.W {f}(A0),D1", "MOVE.W FWD(A0),D1", 4),
             ("MOVE.L #{f},D2", "MOVE.L #FWD,D2", 6), ("ADDI.W #2,D0", "ADD.W #FWD2-FWD,D0", 4)]
    fwd = addr + sum(size for _, _, size in ahead)
    for text_ref, text_asm, _ in ahead:
        f.add(text_ref.format(f=fwd), text_asm)
    labelled = len(f.asm)
    # MOVE and its relatives
    for sz in SIZES:
        for k, e in eas():
            if sz == ".B" and k == "an":
                continue
            for d in ("D1", "(A0)", "-(A7)", "8(A6)", "4(A2,D3.W)", "4660", "123456"):
                f.add("MOVE%s %s,%s" % (sz, e, d))
            f.add("MOVE%s %s,(A3)+" % (sz, e))
        for n in IMM[sz]:
            f.add("MOVE%s #%d,D2" % (sz, n))
            f.add("MOVE%s #%d,(A1)" % (sz, n))
    f.asm[labelled] = "FWD:" + f.asm[labelled]  # MOVE.B D3,D1: FWD2 - FWD = 2
    f.asm[labelled + 1] = "FWD2:" + f.asm[labelled + 1]
    for sz in (".W", ".L"):
        for k, e in eas():
            f.add("MOVEA%s %s,A3" % (sz, e))
        f.add("MOVEA%s #%d,A0" % (sz, 1000))
    for n in (0, 1, 127, -128, -1):
        f.add("MOVEQ #%d,D%d" % (n, n & 7))
    for k, e in eas():
        if k in DATA_ALT:
            f.add("MOVE.W SR,%s" % e)
        if k in DATA:
            f.add("MOVE.W %s,SR" % e)
            f.add("MOVE.W %s,CCR" % e)
    f.add("MOVE.W #9984,SR")
    f.add("MOVE.L A3,USP")
    f.add("MOVE.L USP,A4")
    for sz in (".W", ".L"):
        for lg, la in (("D0-D3/A0/A6", "D0..D3|A0|A6"), ("D5", "D5"), ("A0-A7", "A0..A7"),
                       ("D0/D2/D4/D6/A1/A3/A5/A7", "D0|D2|D4|D6|A1|A3|A5|A7")):
            for k, e in eas():
                if k in CONTROL - {"pcd", "pcx"} or k == "pre":
                    f.add("MOVEM%s %s,%s" % (sz, lg, e), "MOVEM%s %s,%s" % (sz, la, e))
                if k in CONTROL or k == "post":
                    f.add("MOVEM%s %s,%s" % (sz, e, lg), "MOVEM%s %s,%s" % (sz, e, la))
        f.add("MOVEP%s D3,100(A2)" % sz)
        f.add("MOVEP%s -4(A5),D6" % sz)
    # Arithmetic and logic
    for m in ("ADD", "SUB"):
        for sz in SIZES:
            for k, e in eas():
                if k in ALL and not (sz == ".B" and k == "an"):
                    f.add("%s%s %s,D5" % (m, sz, e))
                if k in MEM_ALT:
                    f.add("%s%s D2,%s" % (m, sz, e))
                if k in ALT and not (sz == ".B" and k == "an"):
                    f.add("%s%s #3,%s" % (m, sz, e))
                    f.add("%s%s #8,%s" % (m, sz, e))
                if k in DATA_ALT:
                    f.add("%s%s #100,%s" % (m, sz, e))
            for n in IMM[sz]:
                f.add("%s%s #%d,D0" % (m, sz, n))
        for sz in (".W", ".L"):
            for k, e in eas():
                f.add("%s%s %s,A1" % (m, sz, e))
                f.add("%sA%s %s,A6" % (m, sz, e))
            f.add("%s%s #1000,A2" % (m, sz))
        for sz in SIZES:
            for k, e in eas():
                if k in ALT and not (sz == ".B" and k == "an"):
                    f.add("%sQ%s #1,%s" % (m, sz, e))
                if k in DATA_ALT:
                    f.add("%sI%s #%d,%s" % (m, sz, 1000 if sz != ".B" else 100, e))
            f.add("%sX%s D1,D2" % (m, sz))
            f.add("%sX%s -(A3),-(A4)" % (m, sz))
    for sz in SIZES:
        for k, e in eas():
            if k in ALL and not (sz == ".B" and k == "an"):
                f.add("CMP%s %s,D7" % (sz, e))
            if k in DATA_ALT:
                f.add("CMPI%s #%d,%s" % (sz, 50, e))
        for n in IMM[sz]:
            f.add("CMP%s #%d,D1" % (sz, n))
        f.add("CMPM%s (A0)+,(A1)+" % sz)
        for m in ("AND", "OR"):
            for k, e in eas():
                if k in DATA:
                    f.add("%s%s %s,D3" % (m, sz, e))
                if k in MEM_ALT:
                    f.add("%s%s D4,%s" % (m, sz, e))
                if k in DATA_ALT:
                    f.add("%sI%s #%d,%s" % (m, sz, 99, e))
            f.add("%s%s #%d,D0" % (m, sz, 77))
        for k, e in eas():
            if k in DATA_ALT:
                f.add("EOR%s D6,%s" % (sz, e))
                f.add("EORI%s #%d,%s" % (sz, 66, e))
        f.add("EOR%s #5,D2" % sz)
    for sz in (".W", ".L"):
        for k, e in eas():
            f.add("CMP%s %s,A2" % (sz, e))
            f.add("CMPA%s %s,A0" % (sz, e))
    for m in ("ANDI", "ORI", "EORI"):
        f.add("%s.B #1,CCR" % m)
        f.add("%s #2,CCR" % m)
        f.add("%s.W #1792,SR" % m)
        f.add("%s #1024,SR" % m)
    for m in ("ABCD", "SBCD"):
        f.add("%s D0,D7" % m)
        f.add("%s -(A2),-(A5)" % m)
    for m in ("MULU", "MULS", "DIVU", "DIVS", "CHK"):
        for k, e in eas():
            if k in DATA:
                f.add("%s.W %s,D1" % (m, e))
        f.add("%s.W #300,D4" % m)
    # One operand
    for m in ("NEGX", "CLR", "NEG", "NOT", "TST"):
        one(f, m, DATA_ALT, SIZES)
    for m in ["NBCD", "TAS", "ST", "SF"] + ["S" + c for c in CC_GAS]:
        one(f, m, DATA_ALT, [""])
    for m in ("JMP", "JSR", "PEA"):
        one(f, m, CONTROL, [""])
    for k, e in eas():
        if k in CONTROL:
            f.add("LEA %s,A3" % e)
    # Shifts, rotates and bits
    for m in ("ASR", "ASL", "LSR", "LSL", "ROXR", "ROXL", "ROR", "ROL"):
        for sz in SIZES:
            f.add("%s%s D1,D2" % (m, sz))
            f.add("%s%s #1,D7" % (m, sz))
            f.add("%s%s #8,D0" % (m, sz))
        one(f, m, MEM_ALT, [".W"])
    for m in ("BTST", "BCHG", "BCLR", "BSET"):
        for k, e in eas():
            if k in DATA_ALT or (m == "BTST" and k in DATA):
                f.add("%s D3,%s" % (m, e))
                f.add("%s #%d,%s" % (m, 7 if k != "dn" else 31, e))
    # The rest
    for i in (0, 7):
        f.add("EXT.W D%d" % i)
        f.add("EXT.L D%d" % i)
        f.add("SWAP D%d" % i)
        f.add("LINK A%d,#%d" % (i, -8 - i))
        f.add("UNLK A%d" % i)
        f.add("EXG D%d,D1" % i)
        f.add("EXG A%d,A1" % i)
        f.add("EXG D%d,A2" % i)
        f.add("EXG A%d,D3" % i)
    for n in (0, 15):
        f.add("TRAP #%d" % n)
    f.add("STOP #9984")
    for m in ("ILLEGAL", "RESET", "NOP", "RTE", "RTS", "TRAPV", "RTR"):
        f.add(m)
    with open(ref_name, "w") as out:
        out.write("\n".join(f.ref) + "\n")
    with open(asm_name, "w", newline="\r\n") as out:
        # no listing pages: a page break would part a long instruction's code
        # line from its source line, which cmtcheck reads as one
        out.write("\n".join([" .PROC 68000", " .LAYOUT LENGTH 0", "L0:"] + f.asm + [" .END"])
                  + "\n")


main()
