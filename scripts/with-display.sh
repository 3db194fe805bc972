#!/usr/bin/env bash
# with-display.sh <command...>: runs the command with virtual X displays, each with a window
# manager, for the tests labelled wm. Two are started (KESTRAVA_WM_SLOTS, as many as
# tests/CMakeLists.txt deals its tests to), on free display numbers, and stopped when the command
# ends; they are named to the tests in KESTRAVA_WM_DISPLAYS, each slot's server and window
# manager in KESTRAVA_WM_PIDS_<slot> (for the checks to wait until the two are idle), the first
# also in KESTRAVA_WM_DISPLAY, KESTRAVA_WM_PIDS and DISPLAY. One display given already in
# KESTRAVA_WM_DISPLAY is used as it is, by every slot.
set -euo pipefail

if [ -n "${KESTRAVA_WM_DISPLAY:-}" ]; then
  export DISPLAY=$KESTRAVA_WM_DISPLAY
  exec "$@"
fi

server_pid=
manager_pid=
started=()
stop_displays() {
  local pid
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  return 0
}
trap stop_displays EXIT
trap "exit 143" INT TERM

# The server answers, and it is ours: one that ended has found its number taken meanwhile, and
# one started at the same moment on the same number answers while ours is still starting. The
# lock file names the server that holds the number.
server_up() {
  kill -0 "$server_pid" 2>/dev/null && [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X${number}-lock")" = "$server_pid" ] \
    && xdpyinfo -display "$display" >/dev/null 2>&1
}

# Starts Xvfb on the first free number from $1 up (the ones below 90 are left to people who
# start one by hand); false when it ends or does not answer within three minutes (a busy
# machine may take that long).
start_server() {
  number=$1
  while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
    number=$((number + 1))
  done
  display=":${number}"
  Xvfb "$display" -screen 0 1400x1050x24 -nolisten tcp >/dev/null 2>&1 &
  server_pid=$!
  started=("$server_pid" "${started[@]}")
  for _ in $(seq 1800); do
    server_up && return 0
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  server_pid=
  return 1
}

# start_display <number>: Xvfb and openbox on the first free number from <number> up; sets
# display, number, server_pid and manager_pid.
start_display() {
  number=$1
  server_pid=
  for _ in $(seq 10); do
    start_server "$number" && break
    number=$((number + 1))
  done
  [ -n "$server_pid" ] || { echo "Xvfb did not start on a display from :$1 up" >&2; exit 1; }

  DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
  manager_pid=$!
  started=("$manager_pid" "${started[@]}")
  # openbox is up once it names itself on the root window (waited for up to three minutes: a
  # busy machine may take that long). Without it the tests would run where no window manager
  # decides the focus, and pass where it would fail them.
  for _ in $(seq 1800); do
    manager_up && return 0
    sleep 0.1
  done
  echo "openbox did not start on $display" >&2
  exit 1
}
manager_up() {
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

displays=()
next=90
for slot in $(seq 0 $(( ${KESTRAVA_WM_SLOTS:-2} - 1 ))); do
  start_display "$next"
  next=$((number + 1))
  displays+=("$display")
  export "KESTRAVA_WM_PIDS_$slot=$server_pid $manager_pid"
  if [ "$slot" -eq 0 ]; then
    export KESTRAVA_WM_DISPLAY=$display DISPLAY=$display KESTRAVA_WM_PIDS="$server_pid $manager_pid"
  fi
done
export KESTRAVA_WM_DISPLAYS="${displays[*]}"
status=0
"$@" || status=$?
exit "$status"
