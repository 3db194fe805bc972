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
  sleep 0.4
}

# The window $1 titled $2 is shown as it was before a minimise: Normal and mapped, with the
# main frame and the list below it mapped too.
expect_given_back() {
  sleep 1
  [ "$(wm_state "$1")" = Normal ] || gui_fail "$2 is $(wm_state "$1") to the window manager"
  is_mapped "$1" || gui_fail "$2 is not mapped"
  is_mapped "$main_frame" || gui_fail "the main frame is not mapped"
  is_mapped "$income_list" || gui_fail "其它收入 is not mapped"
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
  click_frame_box "$dialog" minimise
  expect_given_back "$dialog" "增加记录"
  # The dialog still takes the keys: its 退出 closes it.
  gui_wait_window "增加记录"
  gui_key alt+w
  gui_wait_gone "增加记录"
  gui_pass
}

row_frame_other_income_minimise_request() {
  open_other_income_dialog
  local dialog=$gui_window
  xdotool windowminimize "$dialog"   # WM_CHANGE_STATE, as a pager asks
  expect_given_back "$dialog" "增加记录"
  gui_pass
}

row_frame_message_box_minimise_box() {
  open_other_income_dialog
  gui_key alt+s                      # 收款帐户 is empty: a message
  gui_wait_window "提示框"
  local message=$gui_window
  click_frame_box "$message" minimise
  expect_given_back "$message" "提示框"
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
  gui_until 5 "预览 stays maximised" eval "! is_maximised $preview"
  click_frame_box "$preview" maximise
  sleep 1
  ! is_maximised "$preview" || gui_fail "预览 is maximised again"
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
  xdotool windowminimize "$preview"
  expect_given_back "$preview" "预览"
  is_mapped "$dialog" || gui_fail "增加记录 is not mapped"
  # The maximised state comes back after the refusal; under load the window manager may take a while.
  gui_until 5 "预览 is no longer maximised" is_maximised "$preview"
  gui_pass
}
