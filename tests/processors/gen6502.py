#!/usr/bin/env python3
"""Every documented 6502 / 65C02 instruction form with boundary operands.

Writes two files: REF, plain instruction lines for a reference assembler
(decimal numbers, branch operands as absolute target addresses), and ASM, the
same program for astarn (branch targets written as L0+address, L0 being the
label of address 0). With --cmos the 65C02 additions are included, with
--undoc the stable undocumented NMOS instructions. Addresses below 256 written
with "!" (64tass: "@w") must take the absolute form.
"""
import sys

ZP = [0, 1, 127, 128, 255]
ABS = [256, 4660, 65535]
IMM = [0, 1, 127, 128, 255]

ALU = ["ORA", "AND", "EOR", "ADC", "STA", "LDA", "CMP", "SBC"]
RMW = ["ASL", "ROL", "LSR", "ROR"]
BRANCH = ["BPL", "BMI", "BVC", "BVS", "BCC", "BCS", "BNE", "BEQ"]
IMPLIED = ["BRK", "PHP", "CLC", "PLP", "SEC", "RTI", "PHA", "CLI", "RTS", "PLA", "SEI",
           "DEY", "TXA", "TYA", "TXS", "TAY", "TAX", "CLV", "TSX", "INY", "DEX", "CLD",
           "INX", "NOP", "SED"]


UNDOC_RMW = ["SLO", "RLA", "SRE", "RRA", "DCP", "ISC"]
UNDOC_IMM = ["ANC", "ALR", "ARR", "SBX"]


def forced(cmos, undoc):
    """Absolute forms of zero-page addresses, forced with "!" (64tass "@w")."""
    out = [(m, "!{z}", 3) for m in ["LDA", "STA", "ASL", "INC", "LDX", "LDY", "STX", "STY",
                                    "CPX", "CPY", "BIT"]]
    out += [(m, "!{z},X", 3) for m in ["ORA", "LDA", "ROR", "DEC", "LDY"]]
    out += [(m, "!{z},Y", 3) for m in ["LDA", "STA", "LDX"]]
    if cmos:
        out += [("STZ", "!{z}", 3), ("STZ", "!{z},X", 3), ("TSB", "!{z}", 3), ("BIT", "!{z},X", 3)]
    if undoc:
        out += [("NOP", "!{z}", 3), ("NOP", "!{z},X", 3), ("LAX", "!{z}", 3),
                ("LAX", "!{z},Y", 3), ("SAX", "!{z}", 3), ("DCP", "!{z},X", 3)]
    return out


def undocumented():
    out = []
    def add(m, op, size):
        out.append((m, op, size))
    for m in UNDOC_RMW:
        add(m, "{z}", 2); add(m, "{z},X", 2); add(m, "{a}", 3); add(m, "{a},X", 3)
        add(m, "{a},Y", 3); add(m, "({z},X)", 2); add(m, "({z}),Y", 2)
    add("LAX", "{z}", 2); add("LAX", "{z},Y", 2); add("LAX", "{a}", 3); add("LAX", "{a},Y", 3)
    add("LAX", "({z},X)", 2); add("LAX", "({z}),Y", 2)
    add("SAX", "{z}", 2); add("SAX", "{z},Y", 2); add("SAX", "{a}", 3); add("SAX", "({z},X)", 2)
    for m in UNDOC_IMM:
        add(m, "#{i}", 2)
    add("NOP", "#{i}", 2); add("NOP", "{z}", 2); add("NOP", "{z},X", 2); add("NOP", "{a}", 3)
    add("NOP", "{a},X", 3)
    return out


def forms(cmos):
    """(mnemonic, operand template, size); {z} zero page, {a} absolute, {i} immediate."""
    out = []
    def add(m, op, size):
        out.append((m, op, size))
    for m in ALU:
        if m != "STA":
            add(m, "#{i}", 2)
        add(m, "{z}", 2); add(m, "{z},X", 2); add(m, "{a}", 3); add(m, "{a},X", 3)
        add(m, "{a},Y", 3); add(m, "({z},X)", 2); add(m, "({z}),Y", 2)
        if cmos:
            add(m, "({z})", 2)
    for m in RMW + ["INC", "DEC"]:
        if m in RMW or cmos:
            add(m, "A", 1)
        add(m, "{z}", 2); add(m, "{z},X", 2); add(m, "{a}", 3); add(m, "{a},X", 3)
    add("LDX", "#{i}", 2); add("LDX", "{z}", 2); add("LDX", "{z},Y", 2)
    add("LDX", "{a}", 3); add("LDX", "{a},Y", 3)
    add("LDY", "#{i}", 2); add("LDY", "{z}", 2); add("LDY", "{z},X", 2)
    add("LDY", "{a}", 3); add("LDY", "{a},X", 3)
    add("STX", "{z}", 2); add("STX", "{z},Y", 2); add("STX", "{a}", 3)
    add("STY", "{z}", 2); add("STY", "{z},X", 2); add("STY", "{a}", 3)
    for m in ["CPX", "CPY"]:
        add(m, "#{i}", 2); add(m, "{z}", 2); add(m, "{a}", 3)
    add("BIT", "{z}", 2); add("BIT", "{a}", 3)
    add("JMP", "{a}", 3); add("JMP", "({a})", 3); add("JSR", "{a}", 3)
    for m in IMPLIED:
        add(m, "", 1)
    if cmos:
        add("BIT", "#{i}", 2); add("BIT", "{z},X", 2); add("BIT", "{a},X", 3)
        add("STZ", "{z}", 2); add("STZ", "{z},X", 2); add("STZ", "{a}", 3); add("STZ", "{a},X", 3)
        for m in ["TSB", "TRB"]:
            add(m, "{z}", 2); add(m, "{a}", 3)
        add("JMP", "({a},X)", 3)
        for m in ["PHY", "PLY", "PHX", "PLX", "WAI", "STP"]:
            add(m, "", 1)
        for b in range(8):
            add("RMB%d" % b, "{z}", 2); add("SMB%d" % b, "{z}", 2)
    return out


def main():
    cmos = "--cmos" in sys.argv
    undoc = "--undoc" in sys.argv
    ref_name, asm_name = [a for a in sys.argv[1:] if not a.startswith("--")]
    ref, asm = [], [" .PROC 6502"]
    if cmos:
        asm.append(" .PROCSET CMOS")
    if undoc:
        asm.append(" .PROCSET UNDOC")
    asm.append("L0:")
    addr = 0
    def emit(text_ref, text_asm, size):
        nonlocal addr
        ref.append(text_ref)
        asm.append(" " + text_asm)
        addr += size
    all_forms = forms(cmos) + (undocumented() if undoc else []) + forced(cmos, undoc)
    for m, op, size in all_forms:
        values = IMM if "{i}" in op else ZP if "{z}" in op else ABS if "{a}" in op else [None]
        for v in values:
            text = m + (" " + op.format(i=v, z=v, a=v) if op else "")
            emit(text.replace("!", "@w "), text, size)
    # References to FWD, the label of the first branch below, which pass 1
    # does not know yet: every form with a zero-page variant takes the
    # absolute one, as the reference does for the address FWD will have.
    ahead = [("LDA", "{f}", 3), ("LDA", "{f},X", 3), ("ASL", "{f}", 3), ("ASL", "{f},X", 3),
             ("LDX", "{f}", 3), ("LDX", "{f},Y", 3)]
    ahead += [("STZ", "{f}", 3), ("STZ", "{f},X", 3)] if cmos else []
    ahead += [("NOP", "{f}", 3), ("NOP", "{f},X", 3)] if undoc else []
    ahead += [("BNE", "{f}", 2)]
    fwd = addr + sum(size for _, _, size in ahead)
    for m, op, size in ahead:
        emit(m + " " + op.format(f=fwd), m + " " + op.format(f="FWD"), size)
    labelled = len(asm)
    # Branches: backward and forward, the extreme offsets -128 and +127.
    branches = BRANCH + (["BRA"] if cmos else [])
    for m in branches:
        for offset in [-128, -2, 0, 5, 127]:
            target = addr + 2 + offset
            emit("%s %d" % (m, target), "%s L0+%d" % (m, target), 2)
    asm[labelled] = "FWD:" + asm[labelled]
    if cmos:
        for b in range(8):
            for m in ["BBR%d" % b, "BBS%d" % b]:
                for z, offset in [(0, -128), (255, 127), (20, 0)]:
                    target = addr + 3 + offset
                    emit("%s %d,%d" % (m, z, target), "%s %d,L0+%d" % (m, z, target), 3)
    asm.append(" .END")
    with open(ref_name, "w") as f:
        f.write("\n".join(ref) + "\n")
    with open(asm_name, "w", newline="\r\n") as f:
        f.write("\n".join(asm) + "\n")


main()
