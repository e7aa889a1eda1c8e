#!/usr/bin/env python3
"""Every Motorola 6800 instruction form with boundary operands (with --6801
also the 6801/6803 additions; with --forced the extended forms of direct-page
addresses, written "!n" for astarn and "OP.e n" for dasm).

Writes REF, plain instruction lines for a reference assembler (decimal
numbers, branch operands as absolute target addresses), and ASM, the same
program for astarn (targets written as L0+address).
"""
import sys

ZP = [0, 1, 127, 128, 255]
ABS = [256, 4660, 65535]
NN = [0, 4660, 65535]
ALU = ["SUB", "CMP", "SBC", "AND", "BIT", "LDA", "EOR", "ADC", "ORA", "ADD"]
RMW = ["NEG", "COM", "LSR", "ROR", "ASR", "ASL", "ROL", "DEC", "INC", "TST", "CLR"]
BRANCH = ["BRA", "BHI", "BLS", "BCC", "BCS", "BNE", "BEQ", "BVC", "BVS", "BPL", "BMI",
          "BGE", "BLT", "BGT", "BLE", "BSR"]
IMPLIED = ["NOP", "TAP", "TPA", "INX", "DEX", "CLV", "SEV", "CLC", "SEC", "CLI", "SEI", "SBA",
           "CBA", "TAB", "TBA", "DAA", "ABA", "TSX", "INS", "PULA", "PULB", "DES", "TXS",
           "PSHA", "PSHB", "RTS", "RTI", "WAI", "SWI"]


def forms(m6801, forced):
    """(text, size) pairs; {i} immediate, {z} direct page, {a} extended, {x} index."""
    out = []
    def add(text, size):
        out.append((text, size))
    def memory(m, imm, direct=True):
        if imm:
            add(m + " #{i}", 1 + imm)
        if direct:
            add(m + " {z}", 2)
        add(m + " {x},X", 2); add(m + " {a}", 3)
    for reg in "AB":
        for m in ALU:
            memory(m + reg, 1)
        memory("STA" + reg, 0)
    for m in ["CPX", "LDS", "LDX"] + (["SUBD", "ADDD", "LDD"] if m6801 else []):
        memory(m, 2)
    for m in ["STS", "STX"] + (["STD"] if m6801 else []):
        memory(m, 0)
    for m in RMW + ["JMP"]:
        memory(m, 0, direct=False)
        add(m + " {z}", 3)            # no direct form: extended
    memory("JSR", 0, direct=m6801)
    add("LDAA ,X", 2); add("STX ,X", 2); add("CLR ,X", 2)
    for m in RMW:
        add(m + "A", 1); add(m + "B", 1)
    for m in IMPLIED + (["LSRD", "ASLD", "PULX", "ABX", "PSHX", "MUL"] if m6801 else []):
        add(m, 1)
    if forced:
        for m in ["LDAA", "STAB", "ADDA", "CPX", "LDX", "STS"] + (["LDD", "STD"] if m6801 else []):
            add(m + " !{z}", 3)
        add("JSR !{z}", 3)
    return out


def main():
    m6801 = "--6801" in sys.argv
    forced = "--forced" in sys.argv
    ref_name, asm_name = [a for a in sys.argv[1:] if not a.startswith("--")]
    ref, asm = [], [" .PROC 6800"] + ([" .PROCSET M6801"] if m6801 else []) + ["L0:"]
    addr = 0
    def emit(text_ref, text_asm, size):
        nonlocal addr
        ref.append(text_ref)
        asm.append(" " + text_asm)
        addr += size
    # Branches first, after 130 one-byte instructions: offsets -128 and +127.
    for _ in range(130):
        emit("NOP", "NOP", 1)
    for m in BRANCH + (["BRN"] if m6801 else []):
        for offset in [-128, -2, 0, 5, 127]:
            target = addr + 2 + offset
            emit("%s %d" % (m, target), "%s L0+%d" % (m, target), 2)
    # References to FWD, the label of the first form below, which pass 1 does
    # not know yet: the direct form is not taken, as the reference does not
    # take it for the address FWD will have.
    ahead = [("LDAA {f}", 3), ("LDX {f}", 3), ("JSR {f}", 3), ("BRA {f}", 2)]
    fwd = addr + sum(size for _, size in ahead)
    for text, size in ahead:
        emit(text.format(f=fwd), text.format(f="FWD"), size)
    labelled = len(asm)
    for text, size in forms(m6801, forced):
        values = ([None] if "{" not in text else NN if "#{i}" in text and size == 3
                  else ZP if "{i}" in text or "{z}" in text or "{x}" in text else ABS)
        for v in values:
            line = text.format(i=v, z=v, a=v, x=v)
            if "!" in line:   # dasm forces the extended form with ".e"
                op, operand = line.split(" ", 1)
                emit("%s.e %s" % (op, operand[1:]), line, size)
            else:
                emit(line, line, size)
    asm[labelled] = "FWD:" + asm[labelled]
    asm.append(" .END")
    with open(ref_name, "w") as f:
        f.write("\n".join(ref) + "\n")
    with open(asm_name, "w", newline="\r\n") as f:
        f.write("\n".join(asm) + "\n")


main()
