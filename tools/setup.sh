#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing), then configures and builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"

# qt6-base-private-dev: the tests fail writes inside Qt's file engine; clang and libfuzzer-14-dev: the
# sanitizer build of the tests and the fuzz target; desktop-file-utils, appstream and man-db: the install
# check; lintian: the package check; xvfb and xdotool: the installed game's run; openbox: the board's
# test in full screen under a real window manager; poppler-utils: the worksheet tests read the PDFs back;
# dbus, at-spi2-core and python3-pyatspi: the test on the real accessibility bus; qt6-l10n-tools and
# qt6-tools-dev: lupdate, lrelease and their CMake functions for the interface's catalogues;
# qt6-translations-l10n: Qt's own dialogs in the same languages; debhelper, devscripts (hardening-check)
# and blhc: the Debian package's check; x11-utils: xprop reads the windows' names; weston and
# qt6-wayland: the windows' names under Wayland; qt6-multimedia-dev: the game's sounds; pulseaudio,
# pulseaudio-utils and sox: the test that records them from a sound server of its own; libxml2-dev: the
# kvtml import's parser; libicu-dev: each language's letters on the board.
packages=(build-essential cmake qt6-base-dev qt6-base-private-dev libgl-dev libbenchmark-dev fonts-liberation
          clang libfuzzer-14-dev desktop-file-utils appstream man-db lintian xvfb xdotool poppler-utils
          dbus at-spi2-core python3-pyatspi openbox qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          debhelper devscripts blhc x11-utils weston qt6-wayland
          qt6-multimedia-dev pulseaudio pulseaudio-utils sox libxml2-dev libicu-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Another package manager (a desktop's updates in the background) may hold apt's locks: wait for it.
  lock_wait=300
  echo "Installing: ${missing[*]}"
  echo "(if another package manager is running, this waits up to $((lock_wait / 60)) minutes for it to finish)"
  # apt-get waits for dpkg's lock when told to, but its update gives up at once on locked package lists.
  for ((waited = 0; ; waited += 5)); do
    if output=$($sudo apt-get update -qq 2>&1); then
      [ -z "$output" ] || echo "$output"
      break
    fi
    if [[ $output != *"/var/lib/apt/lists/lock"* ]] || [ $waited -ge $lock_wait ]; then
      echo "$output" >&2
      exit 1
    fi
    [ $waited -gt 0 ] || echo "Waiting for another package manager to release the package lists..."
    sleep 5
  done
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=$lock_wait "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${HANGMAN_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"${HANGMAN_JOBS:-$(nproc)}"
