#!/usr/bin/env bash
# 其它费用支出 → 增加: the dialog has no control menu, so Alt+F4 (the window manager's close)
# does nothing: the dialog stays with what was typed, and nothing is stored.
source "$(dirname "$0")/gui_check.sh"

gui_start
gui_key alt+g
gui_key Down Down Return
gui_wait_window "其它费用支出"
gui_key alt+n
gui_wait_window "增加记录"
gui_type "FY-X1"
gui_screenshot typed
gui_key alt+F4
sleep 1
gui_find_window "增加记录" > /dev/null || gui_fail "Alt+F4 closed the dialog"
gui_screenshot after_alt_f4
gui_expect_sql "SELECT count(*) FROM xjdj WHERE lx = 3" "0"
gui_pass
