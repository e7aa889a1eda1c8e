#!/usr/bin/env python3
"""Writes the check source of a processor: every instruction form, each line
carrying in its comment the bytes an independent assembler gives for it, so
that cmtcheck can compare them with astarn's listing.

  gencheck.py CPU OUT        CPU: 6502 | 65c02 | 6502x | z80 | z80x | 8080 | 8085 | 8051
                           | 6800 | 6801 | 8086 | 68000 | avr | demo8

The forms come from the gen*.py scripts; the bytes from 64tass, z80asm (also
for the 8080, from the same instructions in Zilog mnemonics), GNU as, as31 or crasm, whose
listings give each line's bytes (nasm for the 8086, GNU as for the 68000, avra for the AVR). Fails when the reference assembler
reports anything or its listing does not match its binary.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
COMMENT_COLUMN = 32  # source column of "; ", far enough right for cmtcheck

# CPU: title, reference tool, generator and its flags
CPUS = {
    "6502": ("6502", "64tass", ["gen6502.py"]),
    "65c02": ("65C02", "64tass", ["gen6502.py", "--cmos"]),
    "6502x": ("NMOS 6502 and undocumented", "64tass", ["gen6502.py", "--undoc"]),
    "z80": ("Z80", "z80asm", ["genz80.py"]),
    "z80x": ("Z80 and undocumented", "GNU as", ["genz80.py", "--undoc"]),
    "8080": ("Intel 8080", "z80asm", ["gen8080.py"]),
    "8085": ("Intel 8085", "z80asm", ["gen8080.py", "--8085"]),
    "8051": ("Intel 8051", "as31", ["gen8051.py"]),
    "6800": ("Motorola 6800", "crasm", ["gen6800.py"]),
    "6801": ("Motorola 6801/6803", "crasm", ["gen6800.py", "--6801"]),
    "8086": ("Intel 8086", "nasm", ["gen8086.py"]),
    "68000": ("Motorola 68000", "GNU as for m68k", ["gen68000.py"]),
    "avr": ("AVR", "avra", ["genavr.py"]),
    "demo8": ("DEMO8", "z80asm", None),
}


def run(args, listing_on_stderr=False, **kw):
    """Runs a tool; any complaint fails. z80asm writes its listing to stderr,
    so there only lines naming an error or a warning count."""
    result = subprocess.run(args, capture_output=True, text=True, **kw)
    complaints = result.stderr.strip()
    if listing_on_stderr:
        complaints = "\n".join(l for l in result.stderr.splitlines()
                               if re.search(r"error|warning", l, re.I))
    if result.returncode != 0 or complaints:
        sys.exit("%s failed:\n%s" % (args[0], complaints or result.stdout[-2000:]))
    return result.stderr if listing_on_stderr else result.stdout


def forms(cpu, work):
    """(reference lines, astarn header lines, astarn instruction lines)."""
    if cpu == "demo8":
        values = [0, 1, 127, 128, 255]
        ref = ["LD A,%d" % v for v in values]
        return ref, [" .PROC DEMO8"], [" " + r for r in ref]
    gen = CPUS[cpu][2]
    ref_file, asm_file = os.path.join(work, "forms.txt"), os.path.join(work, "forms.asm")
    run([sys.executable, os.path.join(HERE, gen[0])] + gen[1:] + [ref_file, asm_file])
    ref = open(ref_file).read().splitlines()
    asm = open(asm_file).read().splitlines()
    start = asm.index("L0:") + 1
    header, body = asm[:start], asm[start:]
    assert body[-1] == " .END" and len(body) - 1 == len(ref), "form lists out of step"
    return ref, header, body[:-1]


def reference_bytes(cpu, ref, work):
    """The bytes of each reference line, from the tool's listing."""
    tool = CPUS[cpu][1]
    source, binary = os.path.join(work, "ref.s"), os.path.join(work, "ref.bin")
    if tool == "64tass":
        lines = ["* = 0"] + ["\t" + re.sub(r"^(RMB|SMB|BBR|BBS)([0-7])\s+", r"\1 \2,", r,
                                           flags=re.I) for r in ref]
        open(source, "w").write("\n".join(lines) + "\n")
        listing = os.path.join(work, "ref.lst")
        cpuflag = "--mw65c02" if cpu == "65c02" else "--m6502"
        run(["64tass", "-q", "-a", cpuflag, "-Werror=label-left", "-Wno-jmp-bug", "-b", "-o", binary,
             "-L", listing, "--no-monitor", "--no-source", source])
        text = open(listing).read()
        pattern = r"^\.([0-9a-f]{4})\t((?:[0-9a-f]{2} ?)+)$"
    elif tool == "GNU as":
        # numeric relative-jump targets are taken from a label at 0
        jumps = re.compile(r"^((JR|DJNZ)\s+([A-Z]+,)?)(-?[0-9]+)$", re.I)
        lines = ["L0:"] + ["\t" + jumps.sub(r"\1L0+\4", r) for r in ref]
        open(source, "w").write("\n".join(lines) + "\n")
        listing = os.path.join(work, "ref.lst")
        run(["z80-unknown-coff-as", "-march=z80+full", "-sdcc", "--fatal-warnings",
             "-aln=" + listing, "-o", os.path.join(work, "ref.o"), source])
        run([os.path.join(HERE, "reference.sh"), "gas-z80-sdcc",
             os.path.join(work, "forms.txt"), binary])
        text = open(listing).read()
        pattern = r"^ *[0-9]+ ([0-9a-f]{4}) ((?:[0-9A-F]{2} ?)+)\s*\t"
    elif tool == "as31":
        source = os.path.join(work, "ref.asm")  # as31 wants the extension .asm
        open(source, "w").write("\t.org 0\n" + "".join("\t%s\n" % r for r in ref))
        run(["as31", "-l", "-Fbin", "-O" + binary, source], cwd=work, listing_on_stderr=True)
        text = open(os.path.join(work, "ref.lst")).read()
        pattern = r"^([0-9A-F]{4}): ((?:[0-9A-F]{2} )+)"
    elif tool == "crasm":
        header = "\tcpu %s\n\toutput scode\n* = 0\n\tcode\n" % cpu
        open(source, "w").write(header + "".join("\t%s\n" % r for r in ref))
        # crasm shows its progress on stderr and its errors (">>>>>") in the listing
        result = subprocess.run(["crasm", "-x", "-o", os.path.join(work, "ref.srec"), source],
                                capture_output=True, text=True)
        text = result.stdout
        if result.returncode != 0 or ">>>>>" in text:
            sys.exit("crasm reported an error:\n" + text[-2000:])
        subprocess.run(["srec_cat", os.path.join(work, "ref.srec"), "-motorola", "-o", binary,
                        "-binary"], check=True, capture_output=True)
        pattern = r"^([0-9A-F]{4}) ([0-9A-F]+) +[0-9]+ "
    elif tool == "GNU as for m68k":
        # the listing shows a line's words in groups of four digits, going on
        # in lines of their own when there are more than three
        run([os.path.join(HERE, "reference.sh"), "gas-m68k", os.path.join(work, "forms.txt"),
             binary])
        listing = os.path.join(work, "ref.lst")
        open(source, "w").write("L0:\n" + "".join("\t%s\n" % r for r in ref))
        run(["m68k-linux-gnu-as", "-m68000", "--register-prefix-optional", "--fatal-warnings",
             "-al=" + listing, "-o", os.path.join(work, "ref.o"), source])
        per_line = []
        for line in open(listing):
            first = re.match(r"^ *[0-9]+ [0-9a-f]{4} ((?:[0-9A-F]{4} ?)+)\s*\t", line)
            more = re.match(r"^ *[0-9]+ {6}((?:[0-9A-F]{4} ?)+)\s*$", line)
            if first:
                per_line.append(bytes.fromhex(first.group(1)))
            elif more and per_line:
                per_line[-1] += bytes.fromhex(more.group(1))
        text, pattern = None, None
    elif tool == "avra":
        # the listing shows each program word as 4 digits; in memory it is low byte first
        run([os.path.join(HERE, "reference.sh"), "avra", os.path.join(work, "forms.txt"), binary])
        source = os.path.join(work, "ref.asm")
        open(source, "w").write(".device ATmega128\n.org 0\nL0:\n"
                                + "".join("\t%s\n" % r for r in ref))
        listing = os.path.join(work, "ref.lst")
        run(["avra", "-l", listing, "-o", os.path.join(work, "ref.hex"), source])
        per_line = []
        for m in re.finditer(r"^C:[0-9a-f]{6} ((?:[0-9a-f]{4} ?)+)", open(listing).read(), re.M):
            per_line.append(b"".join(bytes.fromhex(w)[::-1] for w in m.group(1).split()))
        text, pattern = None, None
    elif tool == "nasm":
        listing = os.path.join(work, "ref.lst")
        run([os.path.join(HERE, "reference.sh"), "nasm-8086", os.path.join(work, "forms.txt"),
             binary])
        jumps = re.compile(r"^((J[A-Z]+|LOOP[A-Z]*|CALL)( SHORT| NEAR)? )([0-9]+)$", re.I)
        lines = ["cpu 8086", "bits 16", "org 0", "L0:"] + ["\t" + jumps.sub(r"\1L0+\4", r)
                                                          for r in ref]
        open(source, "w").write("\n".join(lines) + "\n")
        run(["nasm", "-f", "bin", "-w-prefix-lock", "-l", listing, "-o",
             os.path.join(work, "ref2.bin"), source])
        text = open(listing).read()
        # a label's value is shown in brackets: "8B87[D300]"
        pattern = r"^ *[0-9]+ ([0-9A-F]{8}) ((?:[0-9A-F]|\[[0-9A-F]+\])+) "
    else:
        open(source, "w").write(" org 0\n" + "".join("\t%s\n" % r for r in ref))
        text = run(["z80asm", "-l", "-o", binary, source], listing_on_stderr=True, cwd=work)
        pattern = r"^([0-9a-f]{4}) ((?:[0-9a-f]{2} ?)+)\t"
    if pattern is not None:
        per_line = [bytes.fromhex(m.group(2).replace("[", "").replace("]", ""))
                    for m in re.finditer(pattern, text, re.M)]
    if len(per_line) != len(ref):
        sys.exit("listing has %d code lines for %d forms" % (len(per_line), len(ref)))
    if b"".join(per_line) != open(binary, "rb").read():
        sys.exit("listing and binary of the reference assembler differ")
    return per_line


def main():
    cpu, out = sys.argv[1], sys.argv[2]
    title, tool = CPUS[cpu][:2]
    name = os.path.basename(out).upper()
    with tempfile.TemporaryDirectory() as work:
        ref, header, body = forms(cpu, work)
        codes = reference_bytes(cpu, ref, work)
    lines = [
        "; %s - every %s instruction form; the comment of each line" % (name, title),
        "; holds the bytes %s gives for it. Check with:" % tool,
        ";   astarn %s/L/R    then    cmtcheck %s /N" % (name[:-4], name[:-4]),
        "; Written by tests/processors/gencheck.py; do not edit by hand.",
        "",
    ] + header
    for text, code in zip(body, codes):
        lines.append(text.ljust(COMMENT_COLUMN - 1) + " ; " + code.hex().upper())
    lines.append(" .END")
    with open(out, "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


main()
