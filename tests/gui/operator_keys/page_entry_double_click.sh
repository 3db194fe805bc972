# Rows of "A double-click on a page's entry": the window its first click opens stays in front
# with the focus after the second press, which lands on the page. Sourced by operator_keys.sh.

# Pixels inside the main window as it opens on a 1400×1050 screen: the basic page's row of the
# navigation tree and its entry 产地信息.
BASIC_PAGE_X=97 BASIC_PAGE_Y=166 ORIGIN_ENTRY_X=245 ORIGIN_ENTRY_Y=521

row_page_entry_double_click() {
  gui_start
  gui_click "$BASIC_PAGE_X" "$BASIC_PAGE_Y"
  gui_double_click "$ORIGIN_ENTRY_X" "$ORIGIN_ENTRY_Y"
  gui_wait_window 产地信息录入
  local opened=$gui_window
  sleep 1
  gui_screenshot after_double_click
  [ "$(xdotool getwindowfocus)" = "$opened" ] || gui_fail "产地信息录入 lost the focus to $(xdotool getwindowname "$(xdotool getwindowfocus)")"
  [ "$(xdotool getactivewindow)" = "$opened" ] || gui_fail "产地信息录入 is not the active window"
  gui_pass
}
