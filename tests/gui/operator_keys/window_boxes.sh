# Minimise and maximise that a window does not give: openbox draws every box on every window,
# and a minimise or maximise of a window without that box is given back at once, read back from
# WM_STATE and _NET_WM_STATE as openbox writes them. Sourced by operator_keys.sh.

# The window manager's state of window $1: Normal or Iconic.
wm_state() {
  xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'
}

is_maximised() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

is_mapped() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# A click on the box openbox draws in the title bar of window $1: minimise or maximise, the
# first and second box left of the close box at its right end.
click_frame_box() {
  local x y width from_right
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  case $2 in
    minimise) from_right=43 ;;
    maximise) from_right=26 ;;
  esac
  xdotool mousemove $((x + width - from_right)) $((y - 11)) click 1
}

# watch_changes <window> <property>: from now on the file $changes gets a line for every value
# the window manager writes to the property (xprop prints it once at the start, then at each
# change), so that a check waits for the window manager's answers, however long a busy machine
# makes it take, and not for a time.
watch_changes() {
  changes=$(mktemp -p "$gui_folder")
  xprop -spy -id "$1" "$2" >"$changes" 2>/dev/null &
  gui_watchers="${gui_watchers:-} $!"
  gui_until 30 "xprop does not watch $2" test -s "$changes"
}

# Whether the property watched has been written at least $1 times since watch_changes.
written_times() {
  [ "$(grep -c "${2:-=}" "$changes")" -gt "$1" ]
}

# The window manager's iconify of window $1 and the program's answer to it: WM_STATE written
# Iconic, then Normal again.
minimised_and_given_back() {
  written_times 2 'window state' && [ "$(wm_state "$1")" = Normal ]
}

# expect_given_back <window> <title> <command...>: the command minimises the window (a click on
# its box, a request); the window is then shown as it was, Normal and mapped, with the main frame
# and the list below it mapped too.
expect_given_back() {
  local window=$1 title=$2
  shift 2
  watch_changes "$window" WM_STATE
  "$@"
  gui_until 60 "$title is not minimised and given back: WM_STATE $(wm_state "$window")" minimised_and_given_back "$window"
  gui_until 30 "$title is not mapped" is_mapped "$window"
  gui_until 30 "the main frame is not mapped" is_mapped "$main_frame"
  gui_until 30 "其它收入 is not mapped" is_mapped "$income_list"
}

# 资金管理 → 其它收入 → 增加: the dialog 增加记录 over the list; main_frame and income_list are
# the windows below it.
open_other_income_dialog() {
  gui_start
  main_frame=$gui_window
  gui_key alt+g
  gui_key Down Down Down Return
  gui_wait_window "其它收入"
  income_list=$gui_window
  gui_key alt+n
  gui_wait_window "增加记录"
}

row_frame_other_income_minimise_box() {
  open_other_income_dialog
  local dialog=$gui_window
  expect_given_back "$dialog" "增加记录" click_frame_box "$dialog" minimise
  # The dialog still takes the keys: its 退出 closes it.
  gui_wait_window "增加记录"
  gui_key alt+w
  gui_wait_gone "增加记录"
  gui_pass
}

row_frame_other_income_minimise_request() {
  open_other_income_dialog
  local dialog=$gui_window
  # WM_CHANGE_STATE, as a pager asks
  expect_given_back "$dialog" "增加记录" xdotool windowminimize "$dialog"
  gui_pass
}

row_frame_message_box_minimise_box() {
  open_other_income_dialog
  gui_key alt+s                      # 收款帐户 is empty: a message
  gui_wait_window "提示框"
  local message=$gui_window
  expect_given_back "$message" "提示框" click_frame_box "$message" minimise
  gui_wait_window "提示框"
  gui_key Return
  gui_wait_window "增加记录"
  gui_pass
}

row_frame_preview_maximise_box() {
  open_other_income_dialog
  gui_key alt+p
  gui_wait_window "预览"
  local preview=$gui_window
  is_maximised "$preview" || gui_fail "预览 does not open maximised"
  click_frame_box "$preview" maximise   # restores it
  gui_until 60 "预览 stays maximised" eval "! is_maximised $preview"
  # The window manager's maximise, then the program's answer: two values written.
  watch_changes "$preview" _NET_WM_STATE
  click_frame_box "$preview" maximise
  gui_until 60 "预览 is maximised again" eval "written_times 2 && ! is_maximised $preview"
  gui_pass
}

# Given back as it stood: the preview the program opened maximised is maximised again.
row_frame_preview_minimise_request() {
  open_other_income_dialog
  local dialog=$gui_window
  gui_key alt+p
  gui_wait_window "预览"
  local preview=$gui_window
  is_maximised "$preview" || gui_fail "预览 does not open maximised"
  expect_given_back "$preview" "预览" xdotool windowminimize "$preview"
  gui_until 30 "增加记录 is not mapped" is_mapped "$dialog"
  is_maximised "$preview" || gui_fail "预览 is no longer maximised"
  gui_pass
}
