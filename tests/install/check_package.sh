#!/usr/bin/env bash
# Builds the Debian package with cpack and runs lintian on it: nothing at lintian's default level (no
# error, no warning). Exits 77 (skipped) where the package tools are missing: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-deb lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (tools/setup.sh installs the package tools)"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(echo "$out"/*.deb)

# The names of the classic terminal game's files stay free.
if dpkg-deb -c "$deb" | grep -E '\./usr/(games|bin)/hangman$|/man6/hangman\.6'; then
  echo "the package holds a file of the classic hangman game's"
  exit 1
fi
# The windows are measured in Liberation Sans: without it they clip.
depends=$(dpkg-deb -f "$deb" Depends)
if [[ ", $depends," != *", fonts-liberation,"* && "$depends," != "fonts-liberation,"* ]]; then
  echo "the package does not depend on fonts-liberation: $depends"
  exit 1
fi
# lintian warns when run as root; its tags are what counts.
tags=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges' || true)
if [ -n "$tags" ]; then
  echo "$tags"
  exit 1
fi
echo "lintian: no error and no warning for $(basename "$deb")"
# For the record: what the pedantic level would add (not a failure).
lintian --pedantic --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true
