#!/usr/bin/env bash
# The upstream tarball of a release, made from its tag the same way every time (git archive: the files
# of the tag, with the tag's commit time, debian/ left out by .gitattributes), named as Debian's source
# package wants it: tools/upstream-tarball.sh [TAG|COMMIT] [OUT_DIR]
# (default: the tag v<version of CMakeLists.txt>, into the working directory).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(hangman VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
ref=${1:-v$version}
out=${2:-.}
# The version is the one of the tree tagged, not of the working tree.
version=$(git -C "$root" show "$ref:CMakeLists.txt" | sed -n 's/^project(hangman VERSION \([0-9.]*\) .*/\1/p')
tarball=$out/wendle-hangman_$version.orig.tar.gz
git -C "$root" archive --format=tar --prefix="wendle-hangman-$version/" "$ref" | gzip -9n > "$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
