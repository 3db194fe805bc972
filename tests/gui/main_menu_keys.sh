#!/usr/bin/env bash
# The main menu through the keys: a drop-down's access letter with the arrows and Enter, the
# shortcuts F1, F2, F3 and Ctrl+M, and a second choice of an open window (by its shortcut, or
# by another drop-down's entry of the same window) that brings it to the front, never a copy.
source "$(dirname "$0")/gui_check.sh"

frame=
# gui_window_count <title>: how many windows of that title the program shows.
gui_window_count() {
  local id count=0
  for id in $(xdotool search --onlyvisible --pid "$gui_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && count=$((count + 1))
  done
  echo "$count"
}
back_to_frame() {
  xdotool windowactivate --sync "$frame" 2>/dev/null || true
  gui_wait_window "VeloradazovediV3"
}
expect_one() {
  gui_wait_window "$1"
  [ "$(gui_window_count "$1")" = 1 ] || gui_fail "more than one \"$1\""
}

gui_start
frame=$gui_window

# 采购管理[C]: the first entry stands highlighted, the next one is 采购入库单 (进货单).
gui_key alt+c Down Return
expect_one "进货单"
back_to_frame
gui_key F2
expect_one "进货单"

back_to_frame
gui_key F1
expect_one "往来单位信息管理"
back_to_frame
gui_key ctrl+m
expect_one "员工信息"
back_to_frame
gui_key F3
expect_one "销售单"

# 库存盘点 of the menu is the stock adjustment list, not the stock count entry.
back_to_frame
gui_key alt+t Down Return
expect_one "仓库数量调整"

# 资金管理's 客户对帐单 and 采购管理's 客户对帐单 are one window.
back_to_frame
gui_key alt+g Down Down Down Down Down Down Return
expect_one "客户对帐单"
back_to_frame
gui_key alt+c
for _ in $(seq 11); do gui_key Down; done
gui_key Return
expect_one "客户对帐单"
gui_pass
