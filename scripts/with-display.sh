#!/usr/bin/env bash
# with-display.sh <command...>: runs the command with a virtual X display and a window manager
# for the tests labelled wm. The display is named to them in KESTRAVA_WM_DISPLAY (and DISPLAY);
# one given already in KESTRAVA_WM_DISPLAY is used as it is, else Xvfb and openbox are started
# on a free display number and stopped when the command ends.
set -euo pipefail

if [ -n "${KESTRAVA_WM_DISPLAY:-}" ]; then
  export DISPLAY=$KESTRAVA_WM_DISPLAY
  exec "$@"
fi

# The numbers from 90 up, apart from the ones people start by hand.
number=90
while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
  number=$((number + 1))
done
display=":${number}"

server_pid=
manager_pid=
stop_display() {
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  return 0
}
trap stop_display EXIT
trap "exit 143" INT TERM

Xvfb "$display" -screen 0 1400x1050x24 -nolisten tcp >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo -display "$display" >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }

DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
manager_pid=$!
# openbox is up once it names itself on the root window.
for _ in $(seq 100); do
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

export KESTRAVA_WM_DISPLAY=$display DISPLAY=$display
status=0
"$@" || status=$?
exit "$status"
