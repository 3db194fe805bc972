# Sourced by every GUI check (tests/gui/README.md): the steps that drive the built program
# through the X server. A failed step takes a screenshot and ends the check; the program and
# its scratch folder go when the check ends, however it ends.

set -euo pipefail

# The display of the check's slot (KESTRAVA_WM_SLOT) among those with-display.sh started, with
# its server and window manager; else the one display named in KESTRAVA_WM_DISPLAY.
gui_slot_display() {
  local displays pids slot
  read -r -a displays <<<"${KESTRAVA_WM_DISPLAYS:-}"
  if [ "${#displays[@]}" -eq 0 ]; then
    gui_display=${KESTRAVA_WM_DISPLAY:-}
    gui_display_pids=${KESTRAVA_WM_PIDS:-}
    return
  fi
  slot=$(( ${KESTRAVA_WM_SLOT:-0} % ${#displays[@]} ))
  gui_display=${displays[$slot]}
  pids=KESTRAVA_WM_PIDS_$slot
  gui_display_pids=${!pids:-}
}
gui_slot_display
if [ -z "$gui_display" ]; then
  echo "skipped: needs a display with a window manager (KESTRAVA_WM_DISPLAY; scripts/with-display.sh starts one)"
  exit 77
fi
: "${KESTRAVA_PROGRAM:?the program to drive (kestrava_gui_check sets it)}"
export DISPLAY=$gui_display
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

gui_folder=$(mktemp -d)
# Copies of the checks run side by side on one build (each on its own display) keep their
# screenshots apart under KESTRAVA_GUI_RUN, a name of the copy.
gui_output=${KESTRAVA_GUI_OUTPUT:-$gui_folder/output}${KESTRAVA_GUI_RUN:+/$KESTRAVA_GUI_RUN}
mkdir -p "$gui_output"
rm -f "$gui_output"/*.png
gui_pid=
gui_window=
gui_watchers=
gui_company_pending=

gui_cleanup() {
  # shellcheck disable=SC2086
  [ -z "$gui_watchers" ] || kill $gui_watchers 2>/dev/null || true
  if [ -n "$gui_pid" ]; then
    kill "$gui_pid" 2>/dev/null || true
    wait "$gui_pid" 2>/dev/null || true
  fi
  rm -rf "$gui_folder"
}
trap gui_cleanup EXIT

# gui_screenshot <name>: the whole screen into <output>/<name>.png.
gui_screenshot() {
  import -window root "$gui_output/$1.png" 2>/dev/null || true
  echo "screenshot: $gui_output/$1.png"
}

# gui_fail <message>: ends the check as failed, with a screenshot and the open windows.
gui_fail() {
  echo "FAILED: $*" >&2
  echo "windows: $(gui_titles | paste -sd '|')" >&2
  gui_screenshot failure >&2
  [ -s "$gui_output/program.log" ] && tail -20 "$gui_output/program.log" >&2
  exit 1
}

# gui_titles: the titles of the program's visible windows, one a line.
gui_titles() {
  [ -n "$gui_pid" ] || return 0
  local id
  for id in $(xdotool search --onlyvisible --pid "$gui_pid" 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null || true
  done
}

# gui_find_window <title>: the id of a visible window of the program titled exactly <title>.
gui_find_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$gui_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# gui_until <seconds> <what> <command...>: runs the command every tenth of a second until it
# succeeds; the check fails with <what> when it has not within the time or the program ended.
gui_until() {
  local tries=$(( $1 * 10 )) what=$2
  shift 2
  for _ in $(seq "$tries"); do
    "$@" && return 0
    kill -0 "$gui_pid" 2>/dev/null || gui_fail "the program ended: $what"
    sleep 0.1
  done
  gui_fail "$what"
}

# The X server and the window manager of the display pass each key and click on to the
# program: with it they are the processes a step waits for. with-display.sh names the two (the
# slot's display above); of a display started by hand the server is found through its lock file.
if [ -z "$gui_display_pids" ]; then
  gui_display_number=${DISPLAY#*:}
  gui_display_pids=$(tr -d ' \n' 2>/dev/null <"/tmp/.X${gui_display_number%%.*}-lock" || true)
fi

# gui_load <pid...>: the processor ticks the processes' threads have used so far, and "run"
# where one of them runs or waits to run, else "idle".
gui_load() {
  local pid
  for pid in "$@"; do cat /proc/"$pid"/task/*/stat 2>/dev/null || true; done |
    awk '{ sub(/^.*\) /, ""); ticks += $12 + $13; if ($1 == "R") run = 1 } END { print ticks + 0, (run ? "run" : "idle") }'
}

# gui_settle: waits until the program has done what the last key or click asked of it: it, the
# X server and the window manager idle, with no tick used, through three samples in a row; on a
# busy machine they wait their turn to run, and a fixed pause would give the next key before
# the last one is handled. Twenty seconds at most: a window may keep itself busy (a blinking
# caret does not count, it uses no tick).
gui_settle() {
  [ -n "$gui_pid" ] || return 0
  local last= now quiet=0
  # shellcheck disable=SC2086
  for _ in $(seq 400); do
    now=$(gui_load "$gui_pid" $gui_display_pids)
    if [ "${now#* }" = idle ] && [ "$now" = "$last" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 2 ] && return 0
    else
      quiet=0
    fi
    last=$now
    sleep 0.05
  done
}

# Whether a window of the program titled $1 shows and has the input focus; gui_window holds it.
gui_window_focused() {
  local id
  id=$(gui_find_window "$1") && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && gui_window=$id
}

# gui_wait_window <title> [seconds]: waits until a window titled <title> shows and has the
# input focus (openbox gives it to a new window); gui_window holds its id.
gui_wait_window() {
  gui_until "${2:-60}" "no window \"$1\" with the focus" gui_window_focused "$1"
  sleep 0.3
}

gui_window_gone() {
  ! gui_find_window "$1" >/dev/null
}

# gui_wait_gone <title> [seconds]: waits until no window titled <title> shows.
gui_wait_gone() {
  gui_until "${2:-60}" "the window \"$1\" stays open" gui_window_gone "$1"
  sleep 0.3
}

# gui_key <key...>: presses keys (xdotool names: Return, Tab, Escape, alt+y) as the operator
# does, into whatever window has the focus.
gui_key() {
  xdotool key --clearmodifiers --delay 120 "$@"
  sleep 0.1
  gui_settle
}

# gui_type <text>: types text key by key into the focused window, Chinese characters too.
# A character the keyboard has no key for is bound to a spare key code first, and pressed once
# the program has read the new keyboard map: the program reads the map as it stands when it
# comes to the change, so a binding undone or changed before it has taken the key (as xdotool
# does for each character it types) gives it another character or none on a busy machine.
gui_type() {
  local LC_ALL=C.UTF-8 text=$1 keys= ch i
  for ((i = 0; i < ${#text}; i++)); do
    ch=${text:i:1}
    if [ "$(printf '%d' "'$ch")" -lt 128 ]; then
      keys+=$ch
      continue
    fi
    gui_type_keys "$keys"
    keys=
    gui_type_bound "$ch"
  done
  gui_type_keys "$keys"
}

# gui_type_keys <text>: types keys the keyboard has, in one go.
gui_type_keys() {
  [ -n "$1" ] || return 0
  xdotool type --clearmodifiers --delay 120 -- "$1"
  sleep 0.1
  gui_settle
}

gui_spare_keycode=

# gui_type_bound <character>: binds the character to a spare key code and presses it.
gui_type_bound() {
  local keysym
  keysym=U$(printf '%04X' "'$1")
  [ -n "$gui_spare_keycode" ] || gui_spare_keycode=$(xmodmap -pke | awk 'NF == 3 { code = $2 } END { print code }')
  [ -n "$gui_spare_keycode" ] || gui_fail "the keyboard map has no spare key code for $1"
  xmodmap -e "keycode $gui_spare_keycode = $keysym"
  gui_settle
  xdotool key --clearmodifiers "$keysym"
  sleep 0.05
  gui_settle
}

# gui_click <x> <y> [button]: clicks at x, y inside gui_window (pixels from its top left), then
# pauses for the toolkit's double-click time: two clicks at one place sooner would be a
# double-click.
gui_click() {
  xdotool mousemove --window "$gui_window" "$1" "$2" click "${3:-1}"
  sleep 0.4
  gui_settle
}

# gui_double_click <x> <y>: double-clicks at x, y inside gui_window.
gui_double_click() {
  xdotool mousemove --window "$gui_window" "$1" "$2" click --repeat 2 --delay 80 1
  sleep 0.4
  gui_settle
}

# gui_sql <statement>: runs SQL on the program's database and prints the rows (fields by |).
gui_sql() {
  # The program may still be writing (its log row after a save's message): wait for its lock.
  sqlite3 -batch -cmd ".timeout 5000" "$gui_folder/rozovu.db" "$1"
}

# gui_expect_sql <statement> <expected>: fails unless the statement prints exactly <expected>.
gui_expect_sql() {
  local got
  got=$(gui_sql "$1") || gui_fail "SQL failed: $1"
  [ "$got" = "$2" ] || gui_fail "\"$1\" gives \"$got\", expected \"$2\""
}

# gui_start [prepare]: starts the program in the scratch folder on a new rozovu.db and logs in
# as 管理员 with the empty password; the main window is then active. A <prepare> function given
# runs once the database exists and before the log-in (rows a check needs, through gui_sql).
gui_start() {
  "$KESTRAVA_PROGRAM" "$gui_folder" >"$gui_output/program.log" 2>&1 &
  gui_pid=$!
  gui_wait_login
  if [ $# -gt 0 ]; then "$1"; fi
  # The log-in: the operator list has the focus with 管理员 chosen; Enter goes to the password.
  gui_key Return
  gui_key Return
  gui_wait_main
}

# gui_start_as_second: starts the program on its database as it stands and logs in as the
# second operator of the log-in list (the list is read when the log-in window opens).
gui_start_as_second() {
  "$KESTRAVA_PROGRAM" "$gui_folder" >>"$gui_output/program.log" 2>&1 &
  gui_pid=$!
  gui_wait_login
  gui_key Down
  gui_key Return
  gui_key Return
  gui_wait_main
}

# The log-in window draws no title bar: it is the program's focused window that is a dialog. The
# splash before it, shown while the program builds its new database, has the focus too but is a
# plain window; a prepare run then would write into a database that does not exist yet.
gui_login_focused() {
  local id
  id=$(xdotool getwindowfocus 2>/dev/null) && xdotool search --onlyvisible --pid "$gui_pid" 2>/dev/null | grep -qx "$id" \
    && xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG' \
    && gui_window=$id
}

gui_wait_login() {
  gui_until 90 "no log-in window" gui_login_focused
  sleep 0.5
}

# Whether the program opens 公司信息 over the main window after the log-in: the company's name
# stands blank (not missing).
gui_company_expected() {
  [ "$(gui_sql "SELECT count(*) FROM (SELECT dwmc FROM dwxx LIMIT 1) WHERE dwmc IS NOT NULL AND trim(dwmc) = ''")" = 1 ]
}

# The main window has the focus once the log-in is done. On a database with a blank company name
# the program opens 公司信息 over it, at times after the main window has had the focus: waited
# for (half a minute at most: a key of the log-in may have closed it already), brought to the
# front where it shows without the focus, and closed with its 退出, as the operator may.
gui_main_focused() {
  local company
  if company=$(gui_find_window "公司信息"); then
    gui_company_pending=
    if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$company" ]; then
      gui_key alt+w
    else
      xdotool windowactivate "$company" 2>/dev/null || true
    fi
    return 1
  fi
  { [ -z "$gui_company_pending" ] || [ $((SECONDS - gui_company_pending)) -gt 30 ]; } \
    && gui_window_focused "VeloradazovediV3"
}

gui_wait_main() {
  gui_company_pending=
  if gui_company_expected; then gui_company_pending=$SECONDS; fi
  gui_until 90 "no main window after the log-in" gui_main_focused
  sleep 0.3
}

# gui_pass: ends the check as passed, with a last screenshot for whoever looks.
gui_pass() {
  gui_screenshot passed
  echo "passed"
  exit 0
}
