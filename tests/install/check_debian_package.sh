#!/usr/bin/env bash
# The Debian source package of the working tree, built on this machine without its tests (they are the
# rest of this suite): dpkg-buildpackage makes the .dsc, the .changes and the binary packages, lintian
# finds nothing in them at its default level, the programs are hardened by dpkg-buildflags alone, the
# package depends on the fonts its windows are measured in and carries the project's copyright file.
# Exits 77 (skipped) where the tools or the build dependencies are missing, or outside a git checkout
# (an upstream tarball has no debian/): check_debian_package.sh SOURCE_DIR
set -euo pipefail
source=$1
skip() { echo "skipped: $*"; exit 77; }
for tool in dpkg-buildpackage dpkg-checkbuilddeps dh lintian hardening-check blhc git; do
  command -v "$tool" >/dev/null || skip "$tool is missing (tools/setup.sh installs debhelper, devscripts, blhc and lintian)"
done
[ -d "$source/debian" ] && git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || skip "not a git checkout with debian/"
missing=$(cd "$source" && dpkg-checkbuilddeps -B 2>&1 | sed -n 's/.*Unmet build dependencies: //p' || true)
[ -z "$missing" ] || skip "build dependencies missing: $missing"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(cd "$source" && dpkg-parsechangelog -S Version)
upstream=${version%-*}
tree=$work/wendle-hangman-$upstream
# The files git would put in a commit of the working tree: tracked and new, never what it ignores, nor a
# build folder git does not ignore (HANGMAN_BUILD_DIR inside the tree), which other tests and the
# sanitizer build write while this one copies.
mkdir "$tree"
builds=$(cd "$source" && git ls-files --others --exclude-standard -- '*CMakeCache.txt' | sed 's@[^/]*$@@')
(cd "$source" && git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
   for build in $builds; do [[ "$f" == "$build"* ]] && continue 2; done
   [ -e "$f" ] && printf '%s\0' "$f"; done | tar -c --null -T - -f -) | tar -x -C "$tree"
tar -C "$work" --exclude="wendle-hangman-$upstream/debian" -czf "$work/wendle-hangman_$upstream.orig.tar.gz" \
  "wendle-hangman-$upstream"

status=0
fail() { echo "$*"; status=1; }
# Four jobs (the test's PROCESSORS), at a lower priority: the tests beside it keep their pace.
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=4" nice -n 10 dpkg-buildpackage -us -uc -ui) \
  > "$work/build.log" 2>&1 || { tail -n 80 "$work/build.log"; exit 1; }
changes=$(echo "$work"/wendle-hangman_"$version"_*.changes)
deb=$(echo "$work"/wendle-hangman_"$version"_*.deb)

# lintian warns when run as root; its tags are what counts. The .changes brings in the .dsc and the .debs.
tags=$(lintian "$changes" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$tags" ] || fail "lintian: $tags"

# The hardening: every compiler and linker line of the build has dpkg-buildflags' flags (blhc reads the
# log), and the programs are position independent, stack protected and bound at once with read-only
# relocations. hardening-check's fortify test is left to blhc: the programs do have plain calls that
# fortify cannot check (memcpy of sizes known only at run time), which that test counts as a failure.
report=$(blhc "$work/build.log" 2>&1) || fail "blhc: $report"
mkdir "$work/installed"
dpkg-deb -x "$deb" "$work/installed"
for program in "$work"/installed/usr/bin/{wendle-hangman,hangman-words} \
               "$work"/installed/usr/libexec/wendle-hangman/{hangman-words-worksheet,hangman-words-kvtml.so,wendle-hangman-print.so,wendle-hangman-sound.so}; do
  report=$(hardening-check --nofortify --nocfprotection "$program" 2>&1) || fail "$report"
done
depends=$(dpkg-deb -f "$deb" Depends)
[[ ", $depends," == *", fonts-liberation,"* ]] || fail "the package does not depend on fonts-liberation: $depends"
cmp -s "$work/installed/usr/share/doc/wendle-hangman/copyright" "$source/packaging/copyright" ||
  fail "debian/copyright is not packaging/copyright"
[ "$status" -ne 0 ] || echo "$(basename "$changes"): lintian finds nothing; every compile hardened, the programs and their modules too"
lintian --pedantic --display-info "$changes" 2>&1 | grep -v '^running with root privileges' || true
exit $status
