#!/usr/bin/env python3
"""Every Intel 8051 instruction form with boundary operands.

Writes REF, plain instruction lines for a reference assembler (decimal
numbers, jump operands as absolute target addresses), and ASM, the same
program for astarn (targets written as L0+address).
"""
import sys

D = [0, 1, 127, 128, 255]        # direct addresses and data bytes
BITS = [0, 127, 255]
NN = [0, 4660, 65535]
RN = ["R%d" % n for n in range(8)]
RI = ["@R0", "@R1"]


def forms():
    """(text, size) of every form without a jump target."""
    out = []
    def add(text, size):
        out.append((text, size))
    for n in D:
        add("MOV A,#%d" % n, 2); add("MOV A,%d" % n, 2)
        for r in RN + RI:
            add("MOV %s,#%d" % (r, n), 2); add("MOV %s,%d" % (r, n), 2)
            add("MOV %d,%s" % (n, r), 2)
        add("MOV %d,A" % n, 2); add("MOV %d,#%d" % (n, 255 - n), 3)
        add("MOV %d,%d" % (n, 255 - n), 3)
    for r in RN + RI:
        add("MOV A,%s" % r, 1); add("MOV %s,A" % r, 1)
    for b in BITS:
        add("MOV C,%d" % b, 2); add("MOV %d,C" % b, 2)
        for m in ["ORL", "ANL"]:
            add("%s C,%d" % (m, b), 2); add("%s C,/%d" % (m, b), 2)
        for m in ["CLR", "CPL", "SETB"]:
            add("%s %d" % (m, b), 2)
    for nn in NN:
        add("MOV DPTR,#%d" % nn, 3)
    add("MOVC A,@A+DPTR", 1); add("MOVC A,@A+PC", 1)
    add("MOVX A,@DPTR", 1); add("MOVX @DPTR,A", 1)
    for r in RI:
        add("MOVX A,%s" % r, 1); add("MOVX %s,A" % r, 1)
    for m in ["ADD", "ADDC", "SUBB", "ORL", "ANL", "XRL"]:
        for n in D:
            add("%s A,#%d" % (m, n), 2); add("%s A,%d" % (m, n), 2)
        for r in RN + RI:
            add("%s A,%s" % (m, r), 1)
    for m in ["ORL", "ANL", "XRL"]:
        for n in D:
            add("%s %d,A" % (m, n), 2); add("%s %d,#%d" % (m, n, 255 - n), 3)
    for m in ["INC", "DEC"]:
        add(m + " A", 1)
        for r in RN + RI:
            add("%s %s" % (m, r), 1)
        for n in D:
            add("%s %d" % (m, n), 2)
    add("INC DPTR", 1)
    for m in ["MUL AB", "DIV AB", "DA A", "RR A", "RRC A", "RL A", "RLC A", "SWAP A",
              "CLR A", "CPL A", "CLR C", "CPL C", "SETB C", "JMP @A+DPTR", "RET", "RETI", "NOP"]:
        add(m, 1)
    for n in D:
        add("XCH A,%d" % n, 2); add("PUSH %d" % n, 2); add("POP %d" % n, 2)
    for r in RN + RI:
        add("XCH A,%s" % r, 1)
    for r in RI:
        add("XCHD A,%s" % r, 1)
    for nn in NN:
        add("LJMP %d" % nn, 3); add("LCALL %d" % nn, 3)
    return out


def main():
    ref_name, asm_name = sys.argv[1:3]
    ref, asm = [], [" .PROC 8051", "L0:"]
    addr = 0
    def emit(text_ref, text_asm, size):
        nonlocal addr
        ref.append(text_ref)
        asm.append(" " + text_asm)
        addr += size
    def jump(prefix, size, target):
        emit("%s%d" % (prefix, target), "%sL0+%d" % (prefix, target), size)
    # Relative jumps after 130 one-byte instructions, backward and forward,
    # the offsets -128 and +127 from the next instruction.
    for _ in range(130):
        emit("NOP", "NOP", 1)
    offsets = [-128, -2, 0, 5, 127]
    for m in ["SJMP ", "JC ", "JNC ", "JZ ", "JNZ "] + ["DJNZ %s," % r for r in RN]:
        for o in offsets:
            jump(m, 2, addr + 2 + o)
    for m in ["JB ", "JNB ", "JBC "]:
        for b, o in zip(BITS + BITS[:2], offsets):
            jump("%s%d," % (m, b), 3, addr + 3 + o)
    operands = ["A,#5,", "A,200,"] + ["%s,#%d," % (r, n) for r in RN + RI for n in (0, 255)]
    for first in operands:
        for o in offsets:
            jump("CJNE " + first, 3, addr + 3 + o)
    for n, o in zip(D, offsets):
        jump("DJNZ %d," % n, 3, addr + 3 + o)
    # AJMP and ACALL: the first and last address of the 2 KB page of the
    # next instruction, here and again in the next page.
    for page_move in (False, True):
        if page_move:
            while addr < 2048:
                emit("NOP", "NOP", 1)
        for m in ["AJMP ", "ACALL "]:
            page = (addr + 2) & 0xF800
            for target in [page, page + 0x7FF, addr + 2]:
                jump(m, 2, target)
    # References to FWD, the label of the first form below, which pass 1
    # does not know yet.
    ahead = [("LJMP {f}", 3), ("LCALL {f}", 3), ("AJMP {f}", 2), ("MOV DPTR,#{f}", 3),
             ("CJNE A,#5,{f}", 3), ("SJMP {f}", 2)]
    fwd = addr + sum(size for _, size in ahead)
    for text, size in ahead:
        emit(text.format(f=fwd), text.format(f="FWD"), size)
    labelled = len(asm)
    for text, size in forms():
        emit(text, text, size)
    asm[labelled] = "FWD:" + asm[labelled]
    asm.append(" .END")
    with open(ref_name, "w") as f:
        f.write("\n".join(ref) + "\n")
    with open(asm_name, "w", newline="\r\n") as f:
        f.write("\n".join(asm) + "\n")


main()
