#!/usr/bin/env bash
# Sets up and builds, then runs every test (windows under the offscreen platform). Then the same tests
# again, with the storage fuzz target, in a second build under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), where any report fails. The second build is compiled while the
# first build's tests run: those wait mostly on other programs (lintian, Xvfb, the bus), not on the cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"
sanitize="${HANGMAN_SANITIZE_DIR:-$build-sanitize}"
jobs="${HANGMAN_JOBS:-$(nproc)}"

"$root/tools/setup.sh"

cmake -S "$root" -B "$sanitize" -DCMAKE_CXX_COMPILER=clang++ -DHANGMAN_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
log=$(mktemp)
builder=""
# In a session of its own, so that an interrupted run stops the whole build, compilers and all.
trap '[ -z "$builder" ] || kill -- -"$builder" 2>/dev/null || true; rm -f "$log"' EXIT
setsid cmake --build "$sanitize" -j"$jobs" >"$log" 2>&1 & builder=$!

status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs") || status=$?
built=0
wait "$builder" || built=$?
builder=""
if [ "$built" -ne 0 ]; then
  cat "$log"
  echo "the sanitizer build in $sanitize failed"
  exit 1
fi
[ "$status" -eq 0 ] || exit "$status"

cd "$sanitize"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
