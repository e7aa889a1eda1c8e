#!/usr/bin/env python3
"""The 200,000-line 6502 speed program, for astarn and for 64tass.

20,000 groups of ten ordinary instructions; each group starts with a label,
branches back to it and calls the group 200 ahead (wrapping inside its block
of 2,000 groups, which re-origins at 4096 so the code fits 64 KB).
  genbench6502.py LINES TARN.ASM 64TASS.S
"""
import sys

lines, tarn_name, tass_name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
groups = lines // 10
block = 2000
tarn = [" .PROC 6502"]
tass = []
for k in range(groups):
    if k % block == 0:
        tarn.append(" .LOC 4096")
        tass.append("* = 4096")
    base = k - k % block
    target = base + (k - base + 200) % block
    v = k % 256
    body = ["lda #%d" % v, "sta %d" % (v % 200), "lda %d,x" % (1000 + v), "sta (%d),y" % (v % 254),
            "ldx %d,y" % (v % 100), "inc %d" % (2000 + v), "cmp #%d" % (255 - v), "bne L%d" % k,
            "jsr L%d" % target, "dex"]
    for i, text in enumerate(body):
        label = "L%d:" % k if i == 0 else ""
        tarn.append("%s\t%s" % (label, text))
        tass.append("%s\t%s" % (label, text))
tarn.append(" .END")
with open(tarn_name, "w", newline="\r\n") as f:
    f.write("\n".join(tarn) + "\n")
with open(tass_name, "w") as f:
    f.write("\n".join(tass) + "\n")
