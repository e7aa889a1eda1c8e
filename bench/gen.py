#!/usr/bin/env python3
"""Writes one benchmark program for astarn and for each peer assembler.

  gen.py KIND LINES DIR

KIND is one of
  6502    instructions in groups of ten: a label, a branch back to it, a call
          200 groups ahead (a forward reference), zero page, indexed and
          indirect operands
  labels  6502, 100,000 distinct labels with scattered names, every other
          line a reference to one of them
  macro   6502, one macro with four parameters called once every two lines
          (LENGTH, UPCASE and a text .IF in its body)
  ins     the 6502 program split over insert files of 2,000 lines each
  z80     the Z80 counterpart of the 6502 program
Every program re-origins at 4096 every block of code; the blocks come out as
the same bytes, so the image of each is one block (for dasm, which places the
blocks one after the other, that block repeated). Prints the number of blocks.
Sources for astarn end in .asm with CR LF; the peers' sources in .<peer>.s.
"""
import os
import sys

BLOCK_LINES = 20000  # 6502: 2,000 groups of ten instructions, 44,000 bytes


def group_6502(k, v, target, label):
    """Ten instructions; v picks the operands, so blocks repeat when v does."""
    return [("%s:" % label, "lda #%d" % v), ("", "sta %d" % (v % 200)),
            ("", "lda %d,x" % (1000 + v)), ("", "sta (%d),y" % (v % 254)),
            ("", "ldx %d,y" % (v % 100)), ("", "inc %d" % (2000 + v)),
            ("", "cmp #%d" % (255 - v)), ("", "bne %s" % label),
            ("", "jsr %s" % target), ("", "dex")]


def program_6502(lines, name=lambda k: "L%d" % k):
    """Blocks of statements (label, text) for LINES lines."""
    groups = max(lines // 10, 1)
    per_block = BLOCK_LINES // 10
    blocks = []
    for k in range(groups):
        if k % per_block == 0:
            blocks.append([])
        base = k - k % per_block
        i = k - base
        target = base + (i + 200) % per_block
        if target >= groups:
            target = base + i
        blocks[-1] += group_6502(k, i % 256, name(target), name(k))
    return blocks


def scattered(i):
    """A name for label i: six letters, initials spread over the alphabet."""
    x = (i * 2654435761) % 308915776  # 26**6, multiplier odd: one-to-one
    s = ""
    for _ in range(6):
        s += chr(65 + x % 26)
        x //= 26
    return s + "%d" % (i % 10)


def program_labels(lines):
    """Every other line defines a label; the others load one (backward or
    forward, anywhere in the program) at the same offset of its block."""
    per_block = BLOCK_LINES // 2
    pairs = max(lines // 2, 1)
    blocks = []
    nblocks = (pairs + per_block - 1) // per_block
    for k in range(pairs):
        if k % per_block == 0:
            blocks.append([])
        b, i = divmod(k, per_block)
        other = ((b * 7919 + 13) % nblocks) * per_block + (i * 31 + 7) % per_block
        if other >= pairs:
            other = k
        blocks[-1].append(("%s:" % scattered(k), "nop"))
        blocks[-1].append(("", "lda %s" % scattered(other)))
    return blocks


def write(path, text_lines, crlf=False):
    with open(path, "w", newline="\r\n" if crlf else "\n") as f:
        f.write("\n".join(text_lines) + "\n")


def emit_6502(blocks, out, peers=("64tass", "dasm", "acme")):
    tarn = [" .PROC 6502"]
    tass, dasm, acme = [], ["\tprocessor 6502", "\torg 4096"], []
    for block in blocks:
        tarn.append(" .LOC 4096")
        tass.append("* = 4096")
        dasm.append("\trorg 4096")
        acme.append("* = 4096")
        for label, text in block:
            tarn.append("%s\t%s" % (label, text))
            tass.append("%s\t%s" % (label, text))
            dasm.append("%s\t%s" % (label.rstrip(":"), text))
            acme.append("%s\t%s" % (label.rstrip(":"), text))
        dasm.append("\trend")
    tarn.append(" .END")
    write(out + ".asm", tarn, crlf=True)
    sources = {"64tass": tass, "dasm": dasm, "acme": acme}
    for peer in peers:
        write(out + "." + peer + ".s", sources[peer])


def emit_macro(lines, out):
    """One call every two lines: the call and its data line."""
    calls = max(lines // 2, 1)
    per_block = BLOCK_LINES // 2
    tarn = [" .PROC 6502",
            " .MACRO PUT",
            " .IF UPCASE(%1)=LDA",
            " LDA #LENGTH(%2)",
            " .ELSE",
            " STA %3",
            " .ENDIF",
            " .8 %4",
            " .ENDMACRO"]
    # 64tass puts parameters into strings only when they are written as strings.
    tass = ["put .macro", " .if \\1 == \"lda\"", " lda #len(\\2)", " .else",
            " sta \\3", " .endif", " .byte \\4", " .endmacro"]
    words = ["a", "ab", "abc", "abcd", "abcde", "abcdef"]
    for k in range(calls):
        if k % per_block == 0:
            tarn.append(" .LOC 4096")
            tass.append("* = 4096")
        i = k % per_block
        op = "lda" if i % 2 == 0 else "sta"
        args = "%s,%s,%d,%d" % (op, words[i % 6], i % 200, i % 256)
        tarn.append(" PUT %s" % args)
        tass.append(" #put \"%s\",\"%s\",%d,%d" % (op, words[i % 6], i % 200, i % 256))
        tarn.append(" .8 %d" % (i % 7))
        tass.append(" .byte %d" % (i % 7))
    tarn.append(" .END")
    write(out + ".asm", tarn, crlf=True)
    write(out + ".64tass.s", tass)
    return (calls + per_block - 1) // per_block


def emit_ins(lines, out, directory):
    """A main file that inserts one file per block of the 6502 program."""
    blocks = program_6502(lines)
    tarn, tass, dasm, acme = [" .PROC 6502"], [], ["\tprocessor 6502", "\torg 4096"], []
    for n, block in enumerate(blocks):
        name = "p%03d" % n
        tarn.append(" .LOC 4096")
        tarn.append(" .INS %s.INS" % name.upper())
        tass.append("* = 4096")
        tass.append(" .include \"%s.s\"" % name)
        dasm.append("\trorg 4096")
        dasm.append("\tinclude %s.dasm" % name)
        dasm.append("\trend")
        acme.append("* = 4096")
        acme.append(" !source \"%s.acme\"" % name)
        write(os.path.join(directory, name + ".ins"),
              ["%s\t%s" % (l, t) for l, t in block], crlf=True)
        write(os.path.join(directory, name + ".s"), ["%s\t%s" % (l, t) for l, t in block])
        write(os.path.join(directory, name + ".dasm"),
              ["%s\t%s" % (l.rstrip(":"), t) for l, t in block])
        write(os.path.join(directory, name + ".acme"),
              ["%s\t%s" % (l.rstrip(":"), t) for l, t in block])
    tarn.append(" .END")
    write(out + ".asm", tarn, crlf=True)
    write(out + ".64tass.s", tass)
    write(out + ".dasm.s", dasm)
    write(out + ".acme.s", acme)
    return len(blocks)


def emit_z80(lines, out):
    groups = max(lines // 10, 1)
    per_block = 2000
    tarn, pasmo = [" .PROC Z80"], []
    sdas = ["\t.area CODE (ABS)"]
    for k in range(groups):
        if k % per_block == 0:
            tarn.append(" .LOC 4096")
            pasmo.append("\torg 4096")
            sdas.append("\t.org 4096")
        base = k - k % per_block
        i = k - base
        target = base + (i + 200) % per_block
        if target >= groups:
            target = k
        v = i % 256
        body = [("ld a,%d" % v, "ld a,#%d" % v),
                ("ld (%d),a" % (30000 + v), "ld (%d),a" % (30000 + v)),
                ("ld b,%d" % (255 - v), "ld b,#%d" % (255 - v)),
                ("add a,b", "add a,b"),
                ("ld hl,%d" % (40000 + v), "ld hl,#%d" % (40000 + v)),
                ("inc (hl)", "inc (hl)"),
                ("ld (ix+%d),a" % (v % 128), "ld %d(ix),a" % (v % 128)),
                ("cp %d" % v, "cp #%d" % v),
                ("jr nz,L%d" % k, "jr nz,L%d" % k),
                ("call L%d" % target, "call L%d" % target)]
        for j, (zilog, asx) in enumerate(body):
            label = "L%d:" % k if j == 0 else ""
            tarn.append("%s\t%s" % (label, zilog))
            pasmo.append("%s\t%s" % (label, zilog))
            sdas.append("%s\t%s" % (label, asx))
    tarn.append(" .END")
    write(out + ".asm", tarn, crlf=True)
    write(out + ".pasmo.s", pasmo)
    write(out + ".sdasz80.s", sdas)
    return (groups + per_block - 1) // per_block


def main():
    kind, lines, directory = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    out = os.path.join(directory, kind)
    if kind == "6502":
        blocks = program_6502(lines)
        emit_6502(blocks, out)
        count = len(blocks)
    elif kind == "labels":
        blocks = program_labels(lines)
        emit_6502(blocks, out)
        count = len(blocks)
    elif kind == "macro":
        count = emit_macro(lines, out)
    elif kind == "ins":
        count = emit_ins(lines, out, directory)
    elif kind == "z80":
        count = emit_z80(lines, out)
    else:
        sys.exit("unknown kind " + kind)
    print(count)


if __name__ == "__main__":
    main()
