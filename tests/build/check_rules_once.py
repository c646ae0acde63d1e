#!/usr/bin/env python3
"""Every file a custom command makes (a resource's source, a catalogue, a sample list) has its rule in one
target only of those the build runs. Make runs each target's rules on their own, so a rule that two targets
carry can run twice at once in a parallel build, one run writing over the other's output.
check_rules_once.py BUILD (a build folder of CMake's Makefile generator)"""
import os
import re
import sys

build = sys.argv[1]
makefile2 = os.path.join(build, "CMakeFiles", "Makefile2")
if not os.path.exists(makefile2):
    print("%s is no Makefile build: nothing to check" % build)
    sys.exit(77)

# The targets of the default build, as each folder's "all" lists them: translations/CMakeFiles/x.dir/all.
with open(makefile2) as f:
    targets = sorted(set(re.findall(r"^(?:\S+/)?all: (\S+\.dir)/all$", f.read(), re.M)))

rules = {}  # output -> the targets whose build.make has the rule that makes it
for target in targets:
    output = None
    with open(os.path.join(build, target, "build.make")) as f:
        for line in f:
            line = line.rstrip("\n")
            header = re.match(r"^([^\s#:=][^\s:=]*):(?: |$)", line)
            if header:
                output = header.group(1)
            elif not line.startswith("\t"):
                output = None
            elif output and not line.startswith("\t@"):
                # The target's own steps (compiling, linking, its phony rules) are no custom commands.
                own = (re.search(r"\.(o|i|s)$", output) or "/CMakeFiles/" in "/" + output
                       or "cmake_link_script" in line)
                if not own:
                    rules.setdefault(output, set()).add(target)
                output = None

twice = {output: owners for output, owners in rules.items() if len(owners) > 1}
for output, owners in sorted(twice.items()):
    print("%s is made by the rules of %d targets: %s" % (output, len(owners), ", ".join(sorted(owners))))
names = [o for o in rules if "qrc_" in o]
print("%d files made by custom commands, %d of them resources (%s); %d made twice"
      % (len(rules), len(names), ", ".join(sorted(os.path.basename(n) for n in names)), len(twice)))
sys.exit(1 if twice or not names else 0)
