#!/usr/bin/env bash
# An operator who holds the rights 进货管理, 进货单, 进货查询 and 员工信息 only: F2 opens 进货单; F1
# (no right) and Ctrl+M (its drop-down 基础信息 greyed) open nothing. The pointer over the tool
# bar's 进货查询 shows its tip, over the greyed 销售查询 none. Closing the frame shows the exit
# dialog: 返回 keeps the frame, 退出系统 ends the program.
source "$(dirname "$0")/gui_check.sh"

# The database is made first, so that the log-in lists the second operator.
KESTRAVA_QUIT_AT_LOGIN=1 "$KESTRAVA_PROGRAM" "$gui_folder" >"$gui_output/program.log" 2>&1 || true
gui_sql "INSERT INTO password (xm, mc, password, qxsz) VALUES ('张三', '店员', '', '0')"
gui_sql "INSERT INTO qxb (dm, cdqx) VALUES ('张三', '进货管理'), ('张三', '进货单'), ('张三', '进货查询'), ('张三', '员工信息')"

gui_start_as_second
frame=$gui_window

opens_nothing() {
  gui_key "$1"
  sleep 1.5
  [ "$(gui_titles | paste -sd '|')" = "VeloradazovediV3" ] || gui_fail "$1 opened: $(gui_titles | paste -sd '|')"
}
# tip_shown: whether the program shows a tooltip window.
tip_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$gui_pid" 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_TOOLTIP' && return 0
  done
  return 1
}
# hover <x> <y>: rests the pointer on the frame there, past the toolkit's tip delay.
hover() {
  xdotool mousemove --window "$frame" "$1" "$2"
  sleep 0.3
  xdotool mousemove --window "$frame" "$(($1 + 2))" "$(($2 + 2))"
  sleep 1.5
}
hover 90 60
tip_shown || gui_fail "no tip over the tool bar's 进货查询"
hover 190 60
tip_shown && gui_fail "a tip over the greyed 销售查询"
xdotool mousemove --window "$frame" 600 600

opens_nothing F1
opens_nothing ctrl+m
gui_key F2
gui_wait_window "进货单"
gui_key alt+w
gui_wait_gone "进货单"
gui_wait_window "VeloradazovediV3"

gui_key alt+F4
gui_wait_window "数据库文件备份"
gui_key alt+q
gui_wait_gone "数据库文件备份"
gui_wait_window "VeloradazovediV3"

gui_key alt+F4
gui_wait_window "数据库文件备份"
gui_key alt+w
for _ in $(seq 100); do
  kill -0 "$gui_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$gui_pid" 2>/dev/null && gui_fail "退出系统 left the program running"
gui_pid=
gui_pass
