#!/bin/bash
# Runs a command under a private Xvfb display and exits with its status:
#   scripts/with-xvfb.sh ctest --test-dir build --output-on-failure
# Takes the first free display from :90 to :199; works as root with no display.
set -u

if [ $# -eq 0 ]; then
    echo "usage: $0 command [arguments...]" >&2
    exit 2
fi

for tool in Xvfb xdpyinfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool not found (packages xvfb and x11-utils)" >&2
        exit 2
    fi
done

xvfb_pid=""
last_answer=""
xvfb_log=$(mktemp /tmp/vostrel-xvfb.XXXXXX)

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    fi
}
trap 'stop_xvfb; rm -f "$xvfb_log"' EXIT
trap 'exit 130' INT TERM

# Waits up to ten seconds for our own server on display :$1 to answer; the
# lock file names the server that holds the display, in case another run
# started one there at the same moment.
answers() {
    for _ in $(seq 100); do
        if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$xvfb_pid" ]; then
            if last_answer=$(xdpyinfo -display ":$1" 2>&1 >/dev/null); then
                return 0
            fi
        fi
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            return 1
        fi
        sleep 0.1
    done
    return 1
}

display=""
for n in $(seq 90 199); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
        continue
    fi
    # -noreset: a server resetting after its last client left would refuse
    # the next test's connection for a moment.
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -ac -noreset >"$xvfb_log" 2>&1 &
    xvfb_pid=$!
    if answers "$n"; then
        display=":$n"
        break
    fi
    stop_xvfb
done

if [ -z "$display" ]; then
    echo "$0: could not start Xvfb on any display from :90 to :199; the last one said:" >&2
    cat "$xvfb_log" >&2
    if [ -n "$last_answer" ]; then
        echo "and xdpyinfo said: $last_answer" >&2
    fi
    exit 2
fi

export DISPLAY="$display"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

"$@"
status=$?
stop_xvfb
exit "$status"
