#!/bin/bash
# Starts the real game on a virtual X display and treats it as a player and a desktop would.
# Usage: window.sh PATH_TO_GRIDDLERUSH
set -u
game=$1
work=$(mktemp -d)
log=$work/data/logs/griddlerush.log
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# D-Bus and the OpenGL driver each leave a few bytes at exit, so sanitizer builds look for leaks in the other tests.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*"
    [[ -f $log ]] && cat "$log"
    cat "$work/output" 2>/dev/null
    exit 1
}

# await PATTERN [FILE]
await() {
    for _ in $(seq 600); do
        grep -qsE "$1" "${2:-$log}" && return
        sleep 0.05
    done
    fail "never saw \"$1\""
}

# refuses PATTERN COMMAND...: the command must fail with one line that matches.
refuses() {
    local said
    said=$(timeout 30 "${@:2}" 2>&1) && fail "accepted: ${*:2}"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line about \"$1\", got: $said"
}

start() {
    rm -f "$log"
    "$game" --data-dir "$work/data" --log-input >"$work/output" 2>&1 &
    pid=$!
    await "First frame"
    window=$(xdotool search --onlyvisible --name "^Griddle Rush$") || fail "no window"
}

# ends: the game must be gone soon, and have ended well.
ends() {
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && fail "still running"
    wait "$pid" || fail "exit status $?"
}

terminate() {
    kill -TERM "$pid"
    await "Clean exit"
    ends
    grep " error: " "$log" && fail "errors in the log"
    grep "First frame" "$log"
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
await "[0-9]" "$work/display"
export DISPLAY=:$(cat "$work/display")

refuses "--help" "$game" --no-such-option
refuses "assets" "$game" --data-dir "$work/data" --assets "$work/nowhere"
refuses "no display" env -u DISPLAY "$game" --data-dir "$work/data"
refuses "names no folder" "$game" --data-dir ""

start
# A second copy tells the player in a box, also once the lock file is gone, and plays on nobody's save.
rm "$work/data/lock"
"$game" --data-dir "$work/data" >"$work/second" 2>&1 &
second=$!
boxes=0
for _ in $(seq 600); do
    # Beside the game's own window, one more of that name: the box.
    boxes=$(xwininfo -root -children | grep -c '"Griddle Rush"')
    ((boxes > 1)) && break
    kill -0 "$second" 2>/dev/null || break
    sleep 0.05
done
((boxes > 1)) || fail "no box about the copy that is running: $(cat "$work/second")"
kill "$second"
wait "$second" && fail "a second copy started"
grep -q "already running" "$work/second" || fail "nothing said about the copy that is running"
xdotool windowfocus "$window" mousemove --window "$window" 40 60 click 1
await "Press at -899 449 "
xdotool key Escape
await "Back key"
# Play, once the splash screen has gone, opens the first kitchen.
for _ in $(seq 120); do
    grep -qs "Press at .* on play" "$log" && break
    xdotool mousemove --window "$window" 640 513 click 1 sleep 0.5
done
await "Loading scene: Restaurant19_1"
# A square window shows the 4:3 canvas between bars.
timeout 30 xdotool windowsize --sync "$window" 720 720 mousemove --window "$window" 60 135 click 1 ||
    fail "the window did not take its new size"
await "Press at -599 449 "
terminate

# Closing the terminal that started it quits through the save too.
start
kill -HUP "$pid"
await "Clean exit"
ends

# The graphics card's path, emulated where there is none, and a computer without a sound device.
SDL_RENDER_DRIVER=opengl SDL_AUDIODRIVER=none start
await "silent"
terminate
# Where the sound library finds no card, its complaints go to the log, and the terminal gets one plain line.
printf 'pcm.!default { type hw card NoSuchCard }\n' >"$work/no-card.conf"
SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$work/no-card.conf" start
await "The sound library says"
terminate
grep -q "ALSA" "$work/output" && fail "the sound library wrote to the terminal"
[[ $(grep -c "no sound device" "$work/output") == 1 ]] || fail "the terminal was not told once that there is no sound"

# A pipe in place of a stand-in's journal or of the log holds nothing up, and SIGTERM still quits through the save.
for journal in ads analytics attribution backend notifications publisher; do
    rm -f "$work/data/local/$journal.jsonl"
    mkfifo "$work/data/local/$journal.jsonl"
done
start
await "journal \"local/[a-z]+.jsonl\" is not kept"
terminate
# Nothing is written through a link in place of the log's folder.
mv "$work/data/logs" "$work/elsewhere"
ln -s "$work/elsewhere" "$work/data/logs"
before=$(ls -l "$work/elsewhere")
"$game" --data-dir "$work/data" >"$work/output" 2>&1 &
pid=$!
await "Playing without a log file.*is a link" "$work/output"
kill -TERM "$pid"
ends
[[ $(ls -l "$work/elsewhere") == "$before" ]] || fail "the log was written outside the data folder"
rm "$work/data/logs"
mv "$work/elsewhere" "$work/data/logs"
rm "$log"
mkfifo "$log"
"$game" --data-dir "$work/data" >"$work/output" 2>&1 &
pid=$!
await "Playing without a log file" "$work/output"
kill -TERM "$pid"
ends
