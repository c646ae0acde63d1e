#!/usr/bin/env bash
# Sets up and builds, then runs every test (windows under the offscreen platform). Then the same tests
# again, with the storage fuzz target, in a second build under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), where any report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"
sanitize="${HANGMAN_SANITIZE_DIR:-$build-sanitize}"
jobs="${HANGMAN_JOBS:-$(nproc)}"

"$root/tools/setup.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

cmake -S "$root" -B "$sanitize" -DCMAKE_CXX_COMPILER=clang++ -DHANGMAN_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$sanitize" -j"$jobs"
cd "$sanitize"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
