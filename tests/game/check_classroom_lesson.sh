#!/usr/bin/env bash
# A lesson as a teacher runs it, on a desktop of the test's own: Xvfb with openbox, and a PulseAudio
# server with a null sink whose monitor is recorded. Sounds and a 30-second limit are switched on and
# two teams named from the menus; the match is played to the end (a word won, one lost by the time
# limit, one revealed, one won), then a secret "hippopotamus" is typed and refused. The recording must
# hold the right guess, the wrong guess, the won and the lost word, four sounds that differ; with no
# sound server at all a game still plays, silent and without a message. Exits 77 (skipped) where a tool
# is missing. HANGMAN_SCREENSHOTS=folder keeps screenshots (with ImageMagick's import).
#   check_classroom_lesson.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
for tool in Xvfb openbox xdotool pulseaudio pactl parec sox; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (tools/setup.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
shots=${HANGMAN_SCREENSHOTS:-}
[ -z "$shots" ] || mkdir -p "$shots"
shot() { [ -z "$shots" ] || ! command -v import >/dev/null || import -window root "$shots/$1.png"; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 >/dev/null 2>&1 & pids+=($!)
read -r -u "$fd" number
export DISPLAY=":$number"
openbox >/dev/null 2>&1 & pids+=($!)

# The sound server: private, one mono null sink, nothing of the machine's.
export HOME=$work XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
  -L "module-null-sink sink_name=classroom rate=44100 channels=1" \
  -L "module-native-protocol-unix socket=$work/run/native auth-anonymous=1" >"$work/pulse.log" 2>&1 & pids+=($!)
export PULSE_SERVER=unix:$work/run/native PULSE_SINK=classroom
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: the sound server did not start"; cat "$work/pulse.log"; exit 1; }

# A list whose every word is OX: X right, Q wrong, O wins.
printf 'ox\tA castrated bull.\nOx\tThe same, at the start of a sentence.\n' >"$work/ox.txt"
"$build/hangman-words" import "$work/ox.txt" "$work/OX.DAT" >/dev/null
settings() {
  mkdir -p "$work/config/Hangman"
  printf '[Files]\nWords=%s\n[Settings]\nKeyboard=True\n%s' "$work/OX.DAT" "$1" >"$work/config/Hangman/Hangman.ini"
}
run_game() {
  (cd "$work" && exec env XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
     "$build/wendle-hangman" >>"$work/game.log" 2>&1) & game=$!
  pids+=("$game")
  # The title page ("Title") holds for about five seconds before the main window.
  timeout 30 xdotool search --sync --onlyvisible --name '^Wendle Hangman$' windowactivate --sync >/dev/null 2>&1 || true
  sleep 1.5
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
# Waits (up to $2 seconds, 15 by default) until at least $3 (1) windows named $1 are shown: keys typed
# before a box is up would reach the board instead, on a machine as loaded as a test run's.
wait_for() {
  local until=$(($(date +%s) + ${2:-15}))
  while [ "$(visible "$1")" -lt "${3:-1}" ] && [ "$(date +%s)" -lt "$until" ]; do sleep 0.2; done
  sleep 0.3
}
key() { xdotool key --delay 150 "$@"; sleep 0.4; }

settings ''
parec -d classroom.monitor --format=s16le --rate=44100 --channels=1 >"$work/lesson.raw" & pids+=($!)
run_game

# The teacher's set-up, from the menus: sounds, a 30-second limit, two teams, a fresh word.
key alt+g n
key alt+g i 0
key alt+g t
wait_for '^Teams$'
[ "$(visible '^Teams$')" -ge 1 ] || fail "no Teams box"
key space Tab Tab
xdotool type --delay 60 Owls
key Tab
xdotool type --delay 60 Foxes
key Return
sleep 0.5
key alt+g r
sleep 0.5
sleep 1
shot lesson-1-owls-turn

# Word 1, the Owls: a right guess, a wrong one, then the word won.
key x; sleep 2
key q; sleep 2
shot lesson-2-owls-guessing
key o; wait_for '^Hangman$'
[ "$(visible '^Hangman$')" -ge 1 ] || fail "no result window after the Owls' word"
shot lesson-3-congrats
key Return; sleep 1

# Word 2, the Foxes: the time runs out (30 s, then the 2-second pause before the Sorry window).
word2_at=$(date +%s)
sleep 22
shot lesson-4-countdown
[ "$(visible '^Hangman$')" -eq 0 ] || fail "a result window before the time limit ran out"
sleep $((word2_at + 32 - $(date +%s)))
wait_for '^Hangman$' 8
[ "$(visible '^Hangman$')" -ge 1 ] || fail "no Sorry window once the time limit ran out"
shot lesson-5-time-up
key Return; sleep 1

# Word 3, the Owls: the teacher reveals it.
key alt+g v; wait_for '^Hangman$'
[ "$(visible '^Hangman$')" -ge 1 ] || fail "no Sorry window after Reveal Word"
key Return; sleep 1

# Word 4, the Foxes: won. The match ends one all.
key x; sleep 2
key o; wait_for '^Hangman$'
key Return; sleep 1
shot lesson-6-match-over
key alt+g o; sleep 1
shot lesson-7-scores
key Escape; sleep 0.5

# A secret word too long for the tiles: refused with a message, the box back with what was typed.
key alt+g w
wait_for '^Enter a Secret Word$'
xdotool type --delay 60 hippopotamus
key Return; wait_for '^Wendle Hangman$' 15 2
[ "$(visible '^Wendle Hangman$')" -ge 2 ] || fail "no message refusing hippopotamus"
shot lesson-8-hippopotamus-refused
key Return; wait_for '^Enter a Secret Word$'
[ "$(visible '^Enter a Secret Word$')" -ge 1 ] || fail "the secret word's box did not come back"
key Escape; sleep 0.5
kill "$game" 2>/dev/null || true
kill "${pids[-2]}" 2>/dev/null || true # parec, started just before the game
sleep 0.5

# The sounds, found in the recording where silence parts them, in the order played: right, wrong, won
# (the Owls' word), lost (the time limit), lost (revealed), right, won (the Foxes' word). For each: its
# loudest sample, its pitch and how long it sounds.
raw=(-t raw -r 44100 -e signed -b 16 -c 1)
sox "${raw[@]}" "$work/lesson.raw" "$work/lesson.wav"
sox "$work/lesson.wav" "$work/opening.wav" trim 0 3
opening=$(sox "$work/opening.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
mkdir "$work/sounds"
sox "$work/lesson.wav" "$work/sounds/sound.wav" silence 1 0.005 0.5% 1 0.15 0.5% : newfile : restart
names=(right wrong won lost lost right won)
i=0
for file in $(ls "$work/sounds" | sort -V); do
  stats=$(sox "$work/sounds/$file" -n stat 2>&1)
  peak=$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")
  awk -v p="$peak" 'BEGIN { exit !(p >= 0.05) }' || continue # the tail of a silence
  echo "${names[$i]:-extra} $peak $(awk '/Rough   frequency/ {print $3}' <<<"$stats") $(soxi -D "$work/sounds/$file")"
  i=$((i + 1))
done >"$work/measured.txt"
echo "opening (title page, no sound): peak $opening"
echo "sound peak pitch(Hz) seconds"
cat "$work/measured.txt"
awk -v opening="$opening" '
  { n = NR; name[n - 1] = $1; pitch[n - 1] = $3; secs[n - 1] = $4 }
  END {
    if (opening > 0.01) { print "FAIL: sound before any was played (peak " opening ")"; bad = 1 }
    if (n != 7) { print "FAIL: " n " sounds recorded, not 7"; exit 1 }
    for (i = 0; i < 4; i++) for (j = i + 1; j < 4; j++) {
      dp = pitch[i] - pitch[j]; if (dp < 0) dp = -dp
      hi = pitch[i] > pitch[j] ? pitch[i] : pitch[j]
      ds = secs[i] - secs[j]; if (ds < 0) ds = -ds
      if (dp < 0.15 * hi && ds < 0.15) { print "FAIL: the " name[i] " and " name[j] " sounds are alike"; bad = 1 }
    }
    # The same event, the same pitch: the Foxes right guess and won word as the Owls ones.
    split("0 5 2 6 3 4", same, " ")
    for (k = 1; k <= 6; k += 2) {
      a = same[k]; b = same[k + 1]
      dp = pitch[a] - pitch[b]; if (dp < 0) dp = -dp
      if (dp > 0.1 * pitch[a]) { print "FAIL: the " name[a] " sound differs from one word to the next"; bad = 1 }
    }
    exit bad
  }' "$work/measured.txt" || failures=$((failures + 1))

# No sound server at all: the game plays on, silent, with no message.
kill "${pids[2]}" 2>/dev/null || true
export PULSE_SERVER=unix:$work/run/none
settings $'Sounds=True\n'
run_game
key x q o; wait_for '^Hangman$'
[ "$(visible '^Hangman$')" -ge 1 ] || fail "with no sound server, no result window"
[ "$(visible '^Wendle Hangman$')" -eq 1 ] || fail "with no sound server, a message was shown"
shot lesson-9-no-sound-server
kill "$game" 2>/dev/null || true

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; tail -20 "$work/game.log"; exit 1; }
echo "the lesson was played to the end; every sound was heard and each differs"
