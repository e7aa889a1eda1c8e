#!/usr/bin/env python3
"""Compares astarn's 8080/8085 source with dz80's disassembly of the bytes
astarn made from it, instruction by instruction.

  dz80check.py FORMS.ASM DISASSEMBLY

Numbers are compared by value: the source's decimal ones with dz80's
hexadecimal numbers ("0ffh") and address labels ("X1234", defined by an EQU
or at an instruction).
"""
import re
import sys

LABEL = re.compile(r"^X([0-9a-f]{4})$", re.I)


def number(token):
    token = token.strip()
    if LABEL.match(token):
        return int(token[1:], 16)
    if re.fullmatch(r"[0-9][0-9a-f]*h", token, re.I):
        return int(token[:-1], 16)
    if re.fullmatch(r"[0-9]+", token):
        return int(token)
    return token.upper()


def instruction(text):
    parts = text.split(None, 1)
    operands = [number(o) for o in parts[1].split(",")] if len(parts) > 1 else []
    return (parts[0].upper(), operands)


def main():
    source, listing = sys.argv[1:3]
    lines = [l.strip() for l in open(source, newline=None).read().splitlines()]
    ours = [instruction(l) for l in lines
            if l and not l.startswith(".") and not l.endswith(":")]
    theirs = []
    for line in open(listing).read().splitlines():
        line = re.sub(r"^X[0-9a-f]{4}:", "", line, flags=re.I)
        code = line.split(";")[0].strip()
        if not code or code.split()[0].lower() in ("org", "end") or re.search(r"\sequ\s", code, re.I):
            continue
        theirs.append(instruction(code))
    if len(ours) != len(theirs):
        sys.exit("%d instructions in the source, %d in the disassembly" % (len(ours), len(theirs)))
    wrong = [(a, b) for a, b in zip(ours, theirs) if a != b]
    for a, b in wrong[:10]:
        print("source %s, dz80 %s" % (a, b))
    if wrong:
        sys.exit("%d of %d instructions differ" % (len(wrong), len(ours)))
    print("%d instructions agree with dz80" % len(ours))


main()
