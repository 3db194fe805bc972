# Steps of the rows "A window stands centred by its frame": the frame openbox draws around a
# window (title bar and borders) stands as far from the screen's left edge as from its right,
# and from its top as from its bottom. Sourced by operator_keys.sh.

# frame_gaps <window>: the gaps between the window's frame and the screen's left, right, top
# and bottom edges, in pixels.
frame_gaps() {
  local info x y width height left right top bottom screen
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/.*Width: *//p' <<<"$info")
  height=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  screen=$(xwininfo -root | awk '/-geometry/ { print $2 }')
  screen=${screen%%+*}
  echo "$((x - left)) $((${screen%x*} - x - width - right)) $((y - top)) $((${screen#*x} - y - height - bottom))"
}

# Whether the frame of window $1 is centred: each pair of gaps equal within the 3 pixels that
# layout units round to, and the title bar on the screen.
frame_centred() {
  local left right top bottom
  read -r left right top bottom < <(frame_gaps "$1")
  [ "$top" -ge 0 ] && [ $((left - right)) -le 3 ] && [ $((right - left)) -le 3 ] \
    && [ $((top - bottom)) -le 3 ] && [ $((bottom - top)) -le 3 ]
}

# expect_centred <window> <title>: waits for the window manager to have placed the window.
expect_centred() {
  gui_until 30 "$2 stands off the centre: frame gaps left right top bottom $(frame_gaps "$1")" frame_centred "$1"
}

# The frame opens maximised; restored by its box, it stands centred with its boxes in reach.
row_frame_main_restored_centred() {
  gui_start
  local frame=$gui_window
  is_maximised "$frame" || gui_fail "the main frame does not open maximised"
  click_frame_box "$frame" maximise
  gui_until 60 "the main frame stays maximised" eval "! is_maximised $frame"
  expect_centred "$frame" "the restored main frame"
  gui_pass
}

# 其它收入 (a sizable list) and its 增加记录 (a dialog of fixed size) centre themselves as they open.
row_frame_opened_centred() {
  open_other_income_dialog
  expect_centred "$income_list" "其它收入"
  expect_centred "$gui_window" "增加记录"
  gui_pass
}
