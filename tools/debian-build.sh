#!/usr/bin/env bash
# The Debian source package built where Debian builds it: a clean Debian 12 chroot made by mmdebstrap,
# the build dependencies from the archive, dpkg-buildpackage as an ordinary user with the tests on, then
# autopkgtest against the packages in a second clean chroot, and lintian on the results.
#   tools/debian-build.sh [TAG|COMMIT] [OUT_DIR]
# The default is HEAD into build-debian/ (a release builds its tag). What was committed is built, not the
# working tree. Needs mmdebstrap, autopkgtest, dpkg-dev and lintian (the script installs them), root or
# working user namespaces, and Debian's archive on the network.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ref=${1:-HEAD}
out=$(realpath -m "${2:-$root/build-debian}")
jobs=${HANGMAN_JOBS:-$(nproc)}
mirror=${HANGMAN_DEBIAN_MIRROR:-http://deb.debian.org/debian}

need=()
for p in mmdebstrap autopkgtest dpkg-dev lintian uidmap; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi

rm -rf "$out"
mkdir -p "$out/source" "$out/result"
log=$out/build.log
: > "$log"
say() { echo "$*" | tee -a "$log"; }

# The source package: the upstream tarball of the ref and the debian/ folder of the same ref.
tarball=$("$root/tools/upstream-tarball.sh" "$ref" "$out/source")
(cd "$out/source" && tar xzf "$(basename "$tarball")")
unpacked=$(echo "$out"/source/wendle-hangman-*/)
# (.gitattributes keeps debian/ out of git archive, so it comes out of the ref's tree through an index.)
git -C "$root" ls-tree -r --name-only "$ref" debian |
  GIT_INDEX_FILE="$out/index" sh -c 'git -C "$1" read-tree "$2" && git -C "$1" checkout-index --prefix="$3" --stdin' \
    sh "$root" "$ref" "$unpacked"
rm -f "$out/index"
(cd "$out/source" && dpkg-source --build "$(basename "$unpacked")" >>"$log")
dsc=$(echo "$out"/source/*.dsc)
say "source package: $(basename "$dsc")"

suites="deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main"
mode=auto
[ "$(id -u)" -eq 0 ] && mode=root

# The build: a fresh buildd chroot, the build dependencies of the .dsc, a user "builder" who builds.
start=$(date +%s)
say "building in a clean Debian 12 chroot ($jobs jobs)"
mmdebstrap --mode="$mode" --variant=buildd --include=ca-certificates \
  --customize-hook="mkdir -p \"\$1/build\"" \
  --customize-hook="copy-in $out/source/$(basename "$dsc") $out/source/$(basename "$tarball") $(echo "$out"/source/*.debian.tar.*) /build" \
  --customize-hook='chroot "$1" sh -c "cd /build && apt-get build-dep -y ./*.dsc"' \
  --customize-hook='chroot "$1" useradd --create-home builder' \
  --customize-hook='chroot "$1" chown -R builder /build' \
  --customize-hook="chroot \"\$1\" runuser -u builder -- sh -c 'cd /build && dpkg-source -x *.dsc src && cd src && DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -us -uc' > $out/result/dpkg-buildpackage.log 2>&1 || { tail -n 200 $out/result/dpkg-buildpackage.log; exit 1; }" \
  --customize-hook="sync-out /build $out/result" \
  bookworm /dev/null "$suites" >>"$log" 2>&1 || { tail -n 60 "$log"; exit 1; }
rm -rf "$out/result/src"
say "built in $(( $(date +%s) - start )) s: $(cd "$out/result" && ls *.deb | tr '\n' ' ')"
grep -E '^(100% tests passed|[0-9]+% tests passed)|tests failed out of|Total Test time' "$out/result/dpkg-buildpackage.log" | tee -a "$log"

changes=$(echo "$out"/result/*_amd64.changes)
say "lintian (default level):"
{ lintian "$changes" 2>&1 || true; } | { grep -v '^running with root privileges' || true; } > "$out/lintian.txt"
tee -a "$log" < "$out/lintian.txt"
[ ! -s "$out/lintian.txt" ] || { say "lintian has findings"; exit 1; }
say "lintian --pedantic --info:"
{ lintian --pedantic --display-info --display-experimental "$changes" 2>&1 || true; } |
  { grep -v '^running with root privileges' || true; } | tee -a "$log"

# autopkgtest against the packages built, in a second clean chroot that holds only autopkgtest itself and
# what the tests ask for; it runs there on the null backend, installing the packages and the tests'
# dependencies from the archive.
start=$(date +%s)
say "autopkgtest:"
status=0
debs=$(cd "$out/result" && ls wendle-hangman_*.deb)
mmdebstrap --mode="$mode" --variant=apt --include=autopkgtest \
  --customize-hook="mkdir -p \"\$1/srv/packages\"" \
  --customize-hook="copy-in $out/result/$debs $out/result/$(basename "$dsc") $out/result/$(basename "$tarball") $(echo "$out"/result/*.debian.tar.*) /srv/packages" \
  --customize-hook="chroot \"\$1\" sh -c 'cd /srv/packages && autopkgtest --output-dir /srv/autopkgtest ./$debs ./$(basename "$dsc") -- null' > $out/autopkgtest.log 2>&1 || echo \$? > $out/autopkgtest.status" \
  --customize-hook="sync-out /srv/autopkgtest $out/autopkgtest" \
  bookworm /dev/null "$suites" >>"$log" 2>&1 || status=$?
[ ! -s "$out/autopkgtest.status" ] || status=$(cat "$out/autopkgtest.status")
tee -a "$log" < "$out/autopkgtest/summary" || true
say "autopkgtest took $(( $(date +%s) - start )) s, exit status $status"
exit $status
