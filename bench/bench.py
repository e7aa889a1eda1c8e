#!/usr/bin/env python3
"""Speed of astarn and lodgen against the peer tools on generated programs.

  bench.py ASTARN LODGEN [--quick] [--rounds N] [--only NAME,...]

Each program is generated (gen.py), assembled once by every tool to check
that the images agree, then timed in paired rounds: in every round each tool
runs once, the order turned around from one round to the next, and the
ratio astarn/peer of that round's processor times (user + system, from
wait4) is kept. The table shows the median processor time of each tool and
the median of the round ratios (below 1: astarn is faster). A peer that is
not installed is skipped with a note. Not a test: a program to run by hand.
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cmd, cwd, out=subprocess.DEVNULL):
    """Runs cmd; returns (exit status, processor seconds, peak memory in KB)."""
    proc = subprocess.Popen(cmd, cwd=cwd, stdin=subprocess.DEVNULL, stdout=out,
                            stderr=subprocess.STDOUT)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def peak_kb(cmd, cwd):
    """Peak memory of one run through /usr/bin/time (the fork of this
    script would count in wait4's figure); 0 when time is not there."""
    if not os.access("/usr/bin/time", os.X_OK):
        return 0
    out = os.path.join(cwd, "peak.txt")
    run(["/usr/bin/time", "-f", "%M", "-o", out] + cmd, cwd)
    return int(read(out).split()[-1])


def checked(cmd, cwd):
    with open(os.path.join(cwd, "last.log"), "w") as log:
        code, _, _ = run(cmd, cwd, log)
    if code != 0:
        with open(os.path.join(cwd, "last.log")) as log:
            text = log.read()[-2000:]
        raise RuntimeError("%s failed (%d):\n%s" % (" ".join(cmd), code, text))


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Tool:
    """One contender: the command that is timed, and how its image is made
    and checked once before the timing."""

    def __init__(self, name, program, timed, image=None, expect=None):
        self.name, self.program, self.timed = name, program, timed
        self.image = image  # commands that leave the image in a file, and the file
        self.expect = expect  # bytes -> bool, given the reference image

    def available(self):
        return shutil.which(self.program) is not None


def assembler_tools(kind, astarn, lodgen, blocks):
    """astarn first; then the peers of the program's processor."""
    n = kind
    same = lambda ref: (lambda img: img == ref)
    tools = [Tool("astarn", astarn, [astarn, n + "/R"],
                  ([[astarn, n + "/R"], [lodgen, n, "/B", "/N"]], n + ".bin"), same)]
    peers = []
    if kind in ("6502", "labels", "ins", "macro"):
        peers.append(("64tass", ["64tass", "-q", "-a", "--m6502", "-b", "-o", n + ".64tass.bin",
                                 n + ".64tass.s"], [], n + ".64tass.bin", same))
    if kind in ("6502", "labels", "ins"):
        # dasm places the re-origined blocks one after another.
        peers.append(("dasm", ["dasm", n + ".dasm.s", "-f3", "-o" + n + ".dasm.bin"], [],
                      n + ".dasm.bin", lambda ref: (lambda img: img == ref * blocks)))
        peers.append(("acme", ["acme", "-f", "plain", "--cpu", "6502", "-o", n + ".acme.bin",
                               n + ".acme.s"], [], n + ".acme.bin", same))
    if kind == "z80":
        # The object module is what is timed, as for astarn; linked for the check.
        link = [["sdldz80", "-n", "-i", n + ".ihx", n + ".rel"],
                ["makebin", "-s", "65536", n + ".ihx", n + ".sd.bin"]]
        peers.append(("sdasz80", ["sdasz80", "-o", n + ".rel", n + ".sdasz80.s"], link,
                      n + ".sd.bin", lambda ref: (lambda img: img[4096:4096 + len(ref)] == ref)))
        peers.append(("pasmo", ["pasmo", "--bin", n + ".pasmo.s", n + ".pasmo.bin"], [],
                      n + ".pasmo.bin", same))
    for name, timed, after, image, expect in peers:
        tools.append(Tool(name, timed[0], timed, ([timed] + after, image), expect))
    return tools


def write_module(path, size, seed=1):
    """A MUFOM module of one section of `size` bytes at 0 in LD records of 32,
    and the raw image beside it."""
    image = random.Random(seed).randbytes(size)
    with open(path + ".img", "wb") as f:
        f.write(image)
    header = ("MBM,1D" + " " * 29 + ".\r\nCO1,2BMACRO ASSEMBLER TARN   1   4.5   22-XI-1996.\r\n"
              "DT19961214093512.\r\nAD8,2,M.\r\nSB1.\r\nST1,A.\r\nASL1,00000000.\r\n"
              "ASS1,%08X.\r\nCS.\r\n" % size)
    parts = [header.encode()]
    for at in range(0, size, 32):
        asp = b"ASP1,00000000." if at == 0 else b""
        ld = b"LD" + image[at:at + 32].hex().upper().encode() + b".CS"
        parts.append((asp + b"\r\n" if asp else b"") + ld +
                     b"%02X.\r\n" % ((sum(asp) + sum(ld)) % 128))
    parts.append(b"ME.\r\n")
    with open(path + ".muf", "wb") as f:
        f.write(b"".join(parts))
    return image


def converter_jobs(lodgen):
    """(output, lodgen options, lodgen output file, peer commands)."""
    objcopy = lambda fmt, out: ["objcopy", "-I", "binary", "-O", fmt, "big.img", out]
    return [
        ("raw binary", ["/B", "/N"], "big.bin",
         [("objcopy", objcopy("ihex", "peer.hex"), "peer.hex")]),
        ("Intel HEX", ["/I", "/U"], "big.hex",
         [("objcopy", objcopy("ihex", "peer.hex"), "peer.hex"),
          ("srec_cat", ["srec_cat", "big.img", "-binary", "-o", "peer.hex", "-intel"],
           "peer.hex")]),
        ("S-records", ["3/M", "/U"], "big.frs",
         [("objcopy", objcopy("srec", "peer.srec"), "peer.srec"),
          ("srec_cat", ["srec_cat", "big.img", "-binary", "-o", "peer.srec", "-motorola"],
           "peer.srec")]),
    ]


def hex_to_image(path, fmt, cwd):
    checked(["objcopy", "-I", fmt, "-O", "binary", path, "back.bin"], cwd)
    return read(os.path.join(cwd, "back.bin"))


def time_pairs(tools, cwd, rounds):
    """Median processor time of each tool and median ratio astarn/peer."""
    times = {t.name: [] for t in tools}
    ratios = {t.name: [] for t in tools[1:]}
    peak = peak_kb(tools[0].timed, cwd)
    for r in range(rounds):
        this = {}
        for tool in (tools if r % 2 == 0 else list(reversed(tools))):
            code, secs, _ = run(tool.timed, cwd)
            if code != 0 and tool.name != "astarn":
                raise RuntimeError("%s failed in round %d" % (tool.name, r))
            this[tool.name] = secs
        for tool in tools:
            times[tool.name].append(this[tool.name])
        for tool in tools[1:]:
            ratios[tool.name].append(this[tools[0].name] / max(this[tool.name], 1e-6))
    return ({k: statistics.median(v) for k, v in times.items()},
            {k: statistics.median(v) for k, v in ratios.items()}, peak)


def print_row(program, ours, tool, theirs, ratio, note=""):
    print("%-24s %8.3f  %-9s %8.3f  %6s  %s" %
          (program, ours, tool, theirs, "%.2f" % ratio if ratio else "-", note))


def bench_assembler(kind, lines, astarn, lodgen, work, rounds, skipped):
    cwd = os.path.join(work, "%s-%d" % (kind, lines))
    os.makedirs(cwd)
    blocks = int(subprocess.check_output([sys.executable, os.path.join(HERE, "gen.py"), kind,
                                          str(lines), cwd]).decode())
    tools = assembler_tools(kind, astarn, lodgen, blocks)
    present = [t for t in tools if t.available()]
    for t in tools:
        if not t.available():
            skipped.add(t.name)
    # The images first: the peers must make the same bytes as astarn.
    ref = None
    label = "%s %dk" % (kind, lines // 1000)
    for tool in list(present):
        try:
            for cmd in tool.image[0]:
                checked(cmd, cwd)
        except RuntimeError as failure:
            if tool.name == "astarn":
                raise
            # dasm, for one, refuses an output above 640 KB.
            reason = str(failure).strip().splitlines()[-1]
            print("%-24s %s fails: %s" % (label, tool.name, reason[:80]))
            present.remove(tool)
            continue
        img = read(os.path.join(cwd, tool.image[1]))
        if ref is None:
            ref = img
        elif not tool.expect(ref)(img):
            raise RuntimeError("%s: %s makes another image than astarn" % (kind, tool.name))
    medians, ratios, peak = time_pairs(present, cwd, rounds)
    if len(present) == 1:
        print_row(label, medians["astarn"], "-", 0, 0, "no peer installed")
    for tool in present[1:]:
        print_row(label, medians["astarn"], tool.name, medians[tool.name], ratios[tool.name],
                  "astarn %.1f MB" % (peak / 1024))
    shutil.rmtree(cwd)


def bench_converter(megabytes, lodgen, work, rounds, skipped):
    cwd = os.path.join(work, "lodgen")
    os.makedirs(cwd)
    image = write_module(os.path.join(cwd, "big"), megabytes << 20)
    for output, options, produced, peers in converter_jobs(lodgen):
        ours = Tool("lodgen", lodgen, [lodgen, "big"] + options)
        checked(ours.timed, cwd)
        made = os.path.join(cwd, produced)
        got = read(made) if output == "raw binary" else hex_to_image(
            made, "ihex" if output == "Intel HEX" else "srec", cwd)
        if got != image:
            raise RuntimeError("lodgen %s: the image differs" % output)
        present = []
        for name, cmd, out in peers:
            tool = Tool(name, cmd[0], cmd)
            if not tool.available():
                skipped.add(name)
                continue
            checked(cmd, cwd)
            if hex_to_image(os.path.join(cwd, out), "ihex" if out.endswith(".hex") else "srec",
                            cwd) != image:
                raise RuntimeError("%s: another image" % name)
            present.append(tool)
        if not present:
            continue
        medians, ratios, peak = time_pairs([ours] + present, cwd, rounds)
        for tool in present:
            print_row("lodgen %dM %s" % (megabytes, output), medians["lodgen"], tool.name,
                      medians[tool.name], ratios[tool.name], "lodgen %.1f MB" % (peak / 1024))
    shutil.rmtree(cwd)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("astarn")
    parser.add_argument("lodgen")
    parser.add_argument("--quick", action="store_true", help="20,000-line programs only")
    parser.add_argument("--rounds", type=int, default=0)
    parser.add_argument("--only", default="", help="programs to run, e.g. 6502,macro,lodgen")
    args = parser.parse_args()
    astarn, lodgen = os.path.abspath(args.astarn), os.path.abspath(args.lodgen)
    rounds = args.rounds or (3 if args.quick else 5)
    if args.quick:
        programs = [("6502", 20000), ("labels", 20000), ("macro", 20000), ("ins", 20000),
                    ("z80", 20000), ("lodgen", 1)]
    else:
        programs = [("6502", 20000), ("6502", 200000), ("6502", 2000000), ("labels", 200000),
                    ("macro", 200000), ("ins", 200000), ("z80", 200000), ("lodgen", 16)]
    if args.only:
        wanted = args.only.split(",")
        programs = [p for p in programs if p[0] in wanted]
    work = tempfile.mkdtemp(prefix="tarn-bench-")
    skipped = set()
    print("processor seconds (user + system), medians of %d paired rounds" % rounds)
    print("%-24s %8s  %-9s %8s  %6s  %s" % ("program", "ours", "peer", "peer", "ratio",
                                            "our peak memory"))
    try:
        for kind, size in programs:
            if kind == "lodgen":
                bench_converter(size, lodgen, work, rounds, skipped)
            else:
                bench_assembler(kind, size, astarn, lodgen, work, rounds, skipped)
            sys.stdout.flush()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for name in sorted(skipped):
        print("note: %s is not installed; skipped" % name)


if __name__ == "__main__":
    main()
