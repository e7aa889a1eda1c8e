#!/usr/bin/env python3
"""Writes the code bytes of the LD records of a MUFOM object module as a raw binary."""
import re
import sys

data = open(sys.argv[1], "rb").read().decode("latin-1")
out = bytearray()
for record in data.replace("\r", "").replace("\n", "").split("."):
    if record.startswith("LD"):
        out += bytes.fromhex(record[2:])
open(sys.argv[2], "wb").write(out)
