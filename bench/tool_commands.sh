#!/usr/bin/env bash
# The word list tool's commands against their floors, whole processes on a full list (32,767 records, one
# in ten deleted): each command and its floor run in turns, ten rounds, and the median ratio is printed.
# "Start-up" is a bare Qt Core program's (bench/startup/bare_core_program.cpp).
#   --help:                     start-up
#   export, list, export-kvtml: start-up, then cat of the list into a file
#   compact:                    cp of the list, then sync of the copy
#   import (text):              start-up, then cat of the text into a new file
#   import-kvtml:               xmllint --noout on the same document
# With HANGMAN_BEFORE_BUILD=folder, another build's tool (an older commit's) runs in the same rounds, in
# turn with this one and the floor, and its ratios are printed beside.
# With --unicode the list is a Unicode list of the same words, and the imports make one (--language en,
# --locale en).
# Needs the build (./tools/setup.sh) and xmllint (libxml2-utils): ./bench/tool_commands.sh [--unicode] [rounds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"
kind=classic
if [ "${1:-}" = --unicode ]; then
  kind=unicode
  shift
fi
rounds=${1:-10}
before="${HANGMAN_BEFORE_BUILD:-}"
cmake --build "$build" --target hangman-words bare-qt-core-program >/dev/null
[ -z "$before" ] || cmake --build "$before" --target hangman-words >/dev/null
command -v xmllint >/dev/null || { echo "tool_commands.sh: xmllint is missing (apt-get install libxml2-utils)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 - "$build/hangman-words" "$scratch" "$rounds" "$build/bare-qt-core-program" "${before:+$before/hangman-words}" "$kind" <<'EOF'
import os, random, statistics, struct, subprocess, sys, time
from xml.sax.saxutils import escape

tool, scratch, rounds, bare, before = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
unicode = sys.argv[6] == "unicode"
os.chdir(scratch)  # compact leaves DATABASE.BAK in the working folder

random.seed(16)
onsets = "b br c ch cl d dr f fl g gr h j k l m n p pl qu r s sh sl st t th tr v w y z".split()
vowels = "a e i o u ai ea ee oo ou ie".split()
codas = ["", "", "", "n", "r", "s", "t", "l", "m", "ck", "nd", "st", "ng"]
vocabulary = ("a an the small large animal bird tool plant that lives in on with long short used to make for "
              "people water trees kitchen house garden often found near its bright yellow green soft sharp "
              "sweet cold warm very which eats grows moves quickly slowly river mountain city school game").split()

def word():
    w = "".join(random.choice(onsets) + random.choice(vowels) for _ in range(random.randint(1, 4)))
    w += random.choice(codas)
    if random.randrange(8) == 0:
        w = w.capitalize()
    if random.randrange(40) == 0:
        w = w[:len(w) // 2] + "\u00e9" + w[len(w) // 2 + 1:]
    return w[:11]

def definition():
    length = random.randint(30, 120)
    text = ""
    while len(text) < length:
        text += random.choice(vocabulary) + " "
    return (text[0].upper() + text[1:])[:length - 1].strip() + "."

entries = [(word(), definition()) for _ in range(32767)]
records = bytearray()
if unicode:  # the header of a Unicode list of English: signature, version, its size, limits, widths, language
    records += b"\x89WHL\r\n\x1a\n" + struct.pack("<6H", 1, 64, 20, 120, 80, 480) + b"en".ljust(36, b"\0") + bytes(8)
for n, (w, d) in enumerate(entries):
    flag = b"\xff\xff" if n % 10 == 9 else b"\x00\x00"
    if unicode:
        records += w.encode("utf-8").ljust(80, b" ") + d.encode("utf-8").ljust(480, b" ") + flag
    else:
        records += w.encode("cp1252").ljust(11, b" ") + d.encode("cp1252").ljust(120, b" ") + flag
with open("full.dat", "wb") as f:
    f.write(records)
with open("words.txt", "w", encoding="utf-8") as f:
    f.writelines(f"{w}\t{d}\n" for w, d in entries)
with open("words.kvtml", "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">\n'
            '<kvtml version="2.0">\n <information>\n  <title>Generated</title>\n </information>\n'
            ' <identifiers>\n  <identifier id="0">\n   <locale>en</locale>\n  </identifier>\n </identifiers>\n'
            ' <entries>\n')
    for n, (w, d) in enumerate(entries):
        f.write(f'  <entry id="{n}">\n   <translation id="0">\n    <text>{escape(w)}</text>\n'
                f'    <comment>{escape(d)}</comment>\n   </translation>\n  </entry>\n')
    f.write(" </entries>\n</kvtml>\n")

def run(*argv, stdout=subprocess.DEVNULL):
    subprocess.run(argv, stdout=stdout, stderr=subprocess.DEVNULL, check=True)

def timed(steps, setup=None):
    if setup:
        setup()
    start = time.perf_counter()
    for step in steps:
        step()
    return time.perf_counter() - start

def into(path, *argv):
    def step():
        with open(path, "wb") as out:
            run(*argv, stdout=out)
    return step

def fresh(*paths):
    def setup():
        for path in paths:
            if os.path.exists(path):
                os.remove(path)
    return setup

def copy_full():
    with open("full.dat", "rb") as src, open("list.dat", "wb") as dst:
        dst.write(src.read())

startup = lambda: run(bare)
new_kind = ["--language", "en"] if unicode else []
kvtml_kind = ["--locale", "en"] if unicode else []

# The steps of each command run by the tool at path.
def command_steps(path):
    return [
        ("--help", [lambda: run(path, "--help")], None),
        ("export", [into("out", path, "export", "full.dat")], None),
        ("list", [into("out", path, "list", "full.dat")], None),
        ("export-kvtml", [lambda: run(path, "export-kvtml", "full.dat", "out.kvtml")], None),
        ("compact", [lambda: run(path, "compact", "list.dat")], copy_full),
        ("import (text)", [lambda: run(path, "import", "words.txt", "new.dat", *new_kind)], fresh("new.dat")),
        ("import-kvtml", [lambda: run(path, "import-kvtml", "words.kvtml", "new.dat", *kvtml_kind)], fresh("new.dat")),
    ]

floors = {
    "--help": ([startup], None),
    "export": ([startup, into("out", "cat", "full.dat")], None),
    "list": ([startup, into("out", "cat", "full.dat")], None),
    "export-kvtml": ([startup, into("out.kvtml", "cat", "full.dat")], None),
    "compact": ([lambda: run("cp", "full.dat", "copy.dat"), lambda: run("sync", "copy.dat")], fresh("copy.dat")),
    "import (text)": ([startup, into("new.dat", "cat", "words.txt")], fresh("new.dat")),
    "import-kvtml": ([lambda: run("xmllint", "--noout", "words.kvtml")], None),
}
goals = {"--help": 1.1, "export": 2, "list": 2, "export-kvtml": 2.5, "compact": 2, "import (text)": 2, "import-kvtml": 1.1}

after_steps = command_steps(tool)
before_steps = command_steps(before) if before else [None] * len(after_steps)
print(f"{'command':<15} {'median ms':>10} {'floor ms':>10} {'ratio':>7} {'goal':>6}" + ("  before ms  ratio" if before else ""))
for (name, steps, setup), old in zip(after_steps, before_steps):
    floor_steps, floor_setup = floors[name]
    tool_ms, floor_ms, ratios, old_ms, old_ratios = [], [], [], [], []
    for n in range(rounds):
        # The order turns each round, so that neither side always runs on the other's warm caches.
        sides = [("new", steps, setup), ("floor", floor_steps, floor_setup)] + ([("old", old[1], old[2])] if old else [])
        sides = sides[n % len(sides):] + sides[:n % len(sides)]
        took = {side: timed(s, u) for side, s, u in sides}
        tool_ms.append(took["new"] * 1000)
        floor_ms.append(took["floor"] * 1000)
        ratios.append(took["new"] / took["floor"])
        if old:
            old_ms.append(took["old"] * 1000)
            old_ratios.append(took["old"] / took["floor"])
    line = (f"{name:<15} {statistics.median(tool_ms):10.1f} {statistics.median(floor_ms):10.1f} "
            f"{statistics.median(ratios):7.2f} {goals[name]:>5}x")
    if old:
        line += f" {statistics.median(old_ms):10.1f} {statistics.median(old_ratios):6.2f}"
    print(line)
EOF
