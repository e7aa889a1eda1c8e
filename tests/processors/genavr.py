#!/usr/bin/env python3
"""Every AVR instruction form (ATmega128: the enhanced core, 128 KB) with
boundary operands.

Writes REF, lines in Atmel's syntax for avra (program addresses in words,
written L0+address; reference.sh doubles them for GNU as, which counts
bytes), and ASM, the same program for astarn.
"""
import sys

R = ["R%d" % i for i in range(32)]
HI = ["R%d" % i for i in range(16, 32)]
K8 = [0, 1, 15, 16, 127, 128, 255, -1, -128]
BRANCHES = ["BRCS", "BRLO", "BREQ", "BRMI", "BRVS", "BRLT", "BRHS", "BRTS", "BRIE", "BRCC",
            "BRSH", "BRNE", "BRPL", "BRVC", "BRGE", "BRHC", "BRTC", "BRID"]
IMPLIED = ["SEC", "SEZ", "SEN", "SEV", "SES", "SEH", "SET", "SEI", "CLC", "CLZ", "CLN", "CLV",
           "CLS", "CLH", "CLT", "CLI", "IJMP", "ICALL", "RET", "RETI", "SLEEP", "BREAK", "WDR",
           "SPM", "NOP", "LPM", "ELPM"]


def main():
    ref_name, asm_name = sys.argv[1:3]
    ref = []
    # Relative jumps first, after 100 NOPs (one word each), so every target
    # is known: backward and forward, at the ends of the ranges.
    ref += ["NOP"] * 100
    addr = 100
    for m in ("RJMP", "RCALL"):
        for off in (-100, -1, 0, 1, 2047):
            ref.append("%s L0+%d" % (m, addr + 1 + off))
            addr += 1
    for m in BRANCHES:
        for off in (-64, -1, 0, 63):
            ref.append("%s L0+%d" % (m, addr + 1 + off))
            addr += 1
    for m in ("BRBS", "BRBC"):
        for s in range(8):
            ref.append("%s %d,L0+%d" % (m, s, addr + 1 + s * 7 - 20))
            addr += 1
    # References to FWD, the label of the first JMP below, which pass 1 does
    # not know yet; the reference is given the address FWD will have.
    astarn, labels = {}, {}  # by line: astarn's text where it differs, a label in front
    ahead = [("RJMP {f}", 1), ("RCALL {f}", 1), ("BRNE {f}", 1), ("JMP {f}", 2), ("CALL {f}", 2)]
    fwd = addr + sum(size for _, size in ahead)
    for text, _ in ahead:
        astarn[len(ref)] = text.format(f="FWD")
        ref.append(text.format(f="L0+%d" % fwd))
    labels[len(ref)] = "FWD:"
    for m in ("JMP", "CALL"):
        for k in (0, 1, 4660, 65279):  # the last word address with L0 at H'100
            ref.append("%s L0+%d" % (m, k))
    for m in ("ADD", "ADC", "SUB", "SBC", "AND", "OR", "EOR", "CP", "CPC", "CPSE", "MOV", "MUL"):
        for d in R:
            ref += ["%s %s,%s" % (m, d, r) for r in ("R0", "R15", "R16", "R31", d)]
    for m in ("LSL", "ROL", "TST", "CLR", "COM", "NEG", "SWAP", "INC", "ASR", "LSR", "ROR",
              "DEC", "PUSH", "POP"):
        ref += ["%s %s" % (m, d) for d in R]
    for m in ("SUBI", "SBCI", "ANDI", "ORI", "SBR", "CPI", "LDI", "CBR"):
        for d in HI:
            values = K8 if d in ("R16", "R31") else (85,)
            if m == "CBR":
                values = [k for k in values if k >= 0]  # GNU as takes no negative mask
            ref += ["%s %s,%d" % (m, d, k) for k in values]
    ref += ["SER %s" % d for d in HI]
    for m in ("ADIW", "SBIW"):
        ref += ["%s %s,%d" % (m, d, k) for d in ("R24", "R26", "R28", "R30") for k in (0, 1, 15, 16, 63)]
    pairs = ["R%d" % i for i in range(0, 32, 2)]
    ref += ["MOVW %s,%s" % (d, r) for d in pairs for r in ("R0", "R14", "R30", d)]
    ref += ["MULS %s,%s" % (d, r) for d in HI for r in ("R16", "R31", d)]
    for m in ("MULSU", "FMUL", "FMULS", "FMULSU"):
        ref += ["%s %s,%s" % (m, d, r) for d in HI[:8] for r in HI[:8]]
    for m in ("SBRC", "SBRS", "BLD", "BST"):
        ref += ["%s %s,%d" % (m, d, b) for d in R for b in (0, 7)]
    for m in ("SBIC", "SBIS", "SBI", "CBI"):
        ref += ["%s %d,%d" % (m, a, b) for a in (0, 1, 17, 31) for b in range(8)]
    for a in (0, 1, 15, 16, 31, 32, 48, 63):
        ref += ["IN %s,%d" % (d, a) for d in ("R0", "R17", "R31")]
        ref += ["OUT %d,%s" % (a, r) for r in ("R0", "R17", "R31")]
    for d in R:
        for p in ("X", "X+", "-X", "Y", "Y+", "-Y", "Z", "Z+", "-Z"):
            if d in ("R26", "R27") and "X" in p and p != "X" or \
               d in ("R28", "R29") and "Y" in p and p != "Y" or \
               d in ("R30", "R31") and "Z" in p and p != "Z":
                continue  # the pointer register itself with an increment: undefined
            ref.append("LD %s,%s" % (d, p))
            ref.append("ST %s,%s" % (p, d))
        for p in ("Y", "Z"):
            ref += ["LDD %s,%s+%d" % (d, p, q) for q in (0, 1, 7, 8, 31, 32, 63)]
            ref += ["STD %s+%d,%s" % (p, q, d) for q in (0, 9, 63)]
        ref += ["LDS %s,%d" % (d, k) for k in (0, 256, 65535)]
        ref += ["STS %d,%s" % (k, d) for k in (0, 4660, 65535)]
        ref += ["LPM %s,Z" % d, "ELPM %s,Z" % d]
        if d not in ("R30", "R31"):
            ref += ["LPM %s,Z+" % d, "ELPM %s,Z+" % d]
    for m in ("BSET", "BCLR"):
        ref += ["%s %d" % (m, s) for s in range(8)]
    ref += IMPLIED
    asm = ([" .PROC AVR", "L0:"] +
           [labels.get(i, "") + " " + astarn.get(i, r) for i, r in enumerate(ref)] + [" .END"])
    with open(ref_name, "w") as f:
        f.write("\n".join(ref) + "\n")
    with open(asm_name, "w", newline="\r\n") as f:
        f.write("\n".join(asm) + "\n")


main()
