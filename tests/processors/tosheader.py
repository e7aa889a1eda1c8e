#!/usr/bin/env python3
"""Reads a TOS program file field by field and checks it against the GEMDOS
program format and the object module it came from.

  tosheader.py PROGRAM.TOS MODULE.MUF TEXT

Header (28 bytes, most significant byte first): branch 601A, text, data, BSS
and symbol table lengths, 4 reserved bytes, program flags, absolute flag.
Then the text, its length even; no data, BSS or symbols; then the relocation
table: a first offset of 0 (nothing to relocate), and the two zero bytes
lodgen adds. TEXT is the line the program prints: the program's first
instruction must be PEA d16(PC) and point at it, followed by CR LF and 0.
"""
import struct
import subprocess
import sys

HERE = sys.path[0]


def fail(message):
    sys.exit("tosheader.py: " + message)


def main():
    program, module, text = sys.argv[1:4]
    data = open(program, "rb").read()
    image_file = program + ".image"
    subprocess.run([sys.executable, HERE + "/mufbytes.py", module, image_file], check=True)
    image = open(image_file, "rb").read()
    if len(data) < 28:
        fail("file shorter than the header")
    branch, tlen, dlen, blen, slen, reserved, flags, absflag = struct.unpack(">HIIIIIIH",
                                                                             data[:28])
    fields = [("branch", branch, 0x601A), ("text length", tlen, len(image) + len(image) % 2),
              ("data length", dlen, 0), ("BSS length", blen, 0), ("symbol length", slen, 0),
              ("reserved", reserved, 0), ("program flags", flags, 0), ("absolute flag", absflag, 0)]
    for name, got, want in fields:
        if got != want:
            fail("%s is %X, expected %X" % (name, got, want))
        print("%-14s %8X" % (name, got))
    body = data[28:28 + tlen]
    if body != image + b"\0" * (tlen - len(image)):
        fail("text differs from the object module's code")
    relocation = data[28 + tlen:]
    if relocation != b"\0" * 6:
        fail("relocation table %s, expected a zero first offset and two zero bytes"
             % relocation.hex())
    print("relocation     none (first offset 0)")
    opcode, offset = struct.unpack(">Hh", body[:4])
    if opcode != 0x487A:
        fail("first instruction %04X is not PEA d16(PC)" % opcode)
    target = 2 + offset
    want = text.encode("latin-1") + b"\r\n\0"
    if body[target:target + len(want)] != want:
        fail("PEA points at %r, not at the text" % body[target:target + len(want)])
    print("prints         %s" % text)


main()
