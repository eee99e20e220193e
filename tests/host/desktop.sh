#!/bin/bash
# Runs the real program in a real window on a virtual X server.
# Usage: desktop.sh PROGRAM CASE
set -euo pipefail

program=$1
scratch=$(mktemp -d)
server= game=
trap 'kill -KILL $game 2>/dev/null || true; kill $server 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache SDL_AUDIODRIVER=none
# The GL driver keeps memory to the end and is unloaded before the leak check can tell whose it is.
export ASAN_OPTIONS=detect_leaks=0
cd "$scratch"

fail() {
    echo "FAILED: $*"
    cat log 2>/dev/null
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.05
    done
}

# refuses PROGRAM WORDS: the program must fail with one line that holds the words.
refuses() {
    ! timeout 60 "$1" 2>refusal || fail "it started, but should have said: $2"
    [[ $(wc -l <refusal) == 1 && $(<refusal) == *"$2"* ]] || fail "expected '$2', got: $(<refusal)"
}

start_server() {
    Xvfb -displayfd 3 -screen 0 600x800x24 -fbdir . -nolisten tcp -noreset "$@" 3>display 2>/dev/null &
    server=$!
    eventually "the X server does not start" test -s display
    export DISPLAY=:$(<display)
}

# Whether the screen is white near the window's left edge. The server keeps its 600 x 800 pixels, four bytes
# each, at the end of a file.
is_white() {
    local offset=$(($(stat -c %s Xvfb_screen0) - 4 * 600 * 800 + 4 * (600 * 300 + 110)))
    [[ $(od -An -tx1 -j $offset -N 3 Xvfb_screen0) == " ff ff ff" ]]
}

has_window() { xdotool search --onlyvisible --name '^Zelvit$' >/dev/null; }

# The title takes clicks once its entrance is over, and answers with the white loading screen.
answers_click() {
    is_white || { xdotool mousemove 300 400 click 1 && false; }
}

case $2 in
PlaysAndSavesOnTermination)
    start_server
    "$program" 2>log &
    game=$!
    eventually "no window opens" has_window
    ! is_white || fail "the screen is white before the click"
    eventually "the click does not leave the title" answers_click
    refuses "$program" "already running"

    save=$(echo data/zelvit/*.xml)
    rm "$save"
    kill -TERM $game
    wait $game || fail "exit status $? after SIGTERM"
    game=
    [[ -s $save ]] || fail "nothing was saved on termination"
    ;;
RefusesWithoutDisplay)
    refuses "$program" "no display"
    ;;
RefusesWithoutGl)
    start_server
    LIBGL_DRIVERS_PATH=/nowhere __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere refuses "$program" "OpenGL ES 2 is not available"
    ;;
RefusesWithoutPackage)
    cp "$program" alone
    refuses ./alone "assets are in neither"
    ;;
FindsInstalledPackage)
    DESTDIR=$scratch/root cmake --install "$(dirname "$program")" >/dev/null
    refuses "$(find root -type f -name zelvit)" "no display"
    ;;
*)
    fail "unknown case $2"
    ;;
esac
