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
save=data/zelvit/Zelvit_config.xml
# Reading from this with a time limit is a sleep that starts no process.
mkfifo silent
exec {silence}<>silent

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
    Xvfb -displayfd 3 -screen 0 600x800x24 -fbdir . -nolisten tcp -noreset -nocursor "$@" 3>display 2>/dev/null &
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

launch() {
    "$program" 2>>log &
    game=$!
    eventually "no window opens" has_window
}

terminate() {
    kill -CONT $game
    kill -TERM $game
    wait $game || fail "exit status $? after SIGTERM"
    game=
}

# The game is to end by itself: it stops answering the key once its window has gone.
ends_on_backspace() {
    ! has_window || { xdotool mousemove 300 400 key BackSpace && false; }
}

# Lets about a third of a second pass in the game, and leaves it stopped. On a busy machine either the game or
# this script may be the slow one, so the game runs only in short slices, until it has shown a few new
# pictures or the screen seems to stand still.
let_game_run() {
    local slice pictures=0 before= now
    for ((slice = 0; slice < 10 && pictures < 4; ++slice)); do
        kill -CONT $game
        read -rt 0.07 -u $silence || true
        kill -STOP $game
        now=$(cksum <Xvfb_screen0)
        [[ $now == "$before" ]] || pictures=$((pictures + 1))
        before=$now
    done
}

# click_until KEY X,Y...: clicks the points of the 640 x 1136 design round and round until the save has the key.
click_until() {
    local deadline=$((SECONDS + 250)) point WINDOW WIDTH HEIGHT X Y SCREEN
    eval "$(xdotool search --onlyvisible --name '^Zelvit$' getwindowgeometry --shell)"
    while true; do
        for point in "${@:2}"; do
            [[ -z $(saved "$1") ]] || return 0
            kill -0 $game 2>/dev/null || fail "the game has ended"
            ((SECONDS < deadline)) || fail "the save never got $1"
            xdotool mousemove --window "$WINDOW" $((${point%,*} * WIDTH / 640)) \
                $((HEIGHT - ${point#*,} * HEIGHT / 1136)) click 1
            let_game_run
        done
    done
}

# saved KEY...: those attributes of the save, still scrambled.
saved() {
    local IFS='|'
    grep -soE " ($*)=\"[^\"]*\"" $save || true
}

case $2 in
NewPlayerWinsFirstStageAndKeepsIt)
    # Now and then a rating prompt covers the stage dialog, and a click on Rate opens the box for a missing link.
    rating_close=520,855 box_ok=320,424 level=259,317 stage=132,629 start=319,293
    order=176,917 grill=410,307 egg=58,612 cook=473,228 guest=162,775 coins=183,709 bin=48,132
    hearts_won=AGG_9 first_stars=LLL_1_1 stage_reached=CCC purse=DDD

    start_server
    launch
    # The lesson takes only the click that it is waiting for, and ends with the first guest's hearts.
    click_until $hearts_won $rating_close $level $stage $start $box_ok $order $grill $egg $cook $guest $coins
    # Now and then a click on the bin, in case an egg has burnt.
    serve="$egg $cook $guest $cook $coins $guest"
    click_until $first_stars $serve $serve $serve $serve $serve $bin
    progress=$(saved $first_stars $stage_reached $purse)
    terminate

    # With the files gone, the progress can only be saved again by a game that has loaded it.
    launch
    eventually "the click does not leave the title" answers_click
    rm $save*
    terminate
    [[ $(saved $first_stars $stage_reached $purse) == "$progress" ]] || fail "the progress is gone"
    [[ ! -s log ]] || fail "the game has complained"
    ;;
PlaysAndSavesOnTermination)
    start_server
    launch
    ! is_white || fail "the screen is white before the click"
    eventually "the click does not leave the title" answers_click
    refuses "$program" "already running"

    rm $save
    terminate
    [[ -s $save ]] || fail "nothing was saved on termination"

    # Backspace on the title quits, as the back key does.
    launch
    eventually "Backspace does not end the game" ends_on_backspace
    wait $game || fail "exit status $? after Backspace"
    game=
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
