#!/usr/bin/env bash
# 每页打印行数 of a sale's preview, typed and confirmed with 确定: 0 is told "最小行数不应超过0"
# and stored as 1, 85 is told "最大行数不应超过70" and stored as 70, 10 is stored as typed; the
# preview is rebuilt with the new count, and the printed sale of one line carries ten numbered
# lines.
source "$(dirname "$0")/gui_check.sh"

one_product() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('PJ00001', '配件一', 'A1', '个', 'M1', 120, 100, 'pj1');
           INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'PJ00001', 50, 80);"
}

# Pixels inside the windows as they open on a 1400×1050 screen: line 1's 商品代码 of 销售单;
# 每页打印行数 and its 确定 in the preview, which fills the screen.
SALE_CODE="358 344" ROWS_EDIT="290 72" ROWS_CONFIRM="338 72"

stored_rows() {
  tr -d '\r' <"$gui_folder/server.ini" 2>/dev/null | sed -n 's/^printrow=//p'
}

# confirm_rows <typed> <told or ""> <stored>
confirm_rows() {
  gui_window=$preview
  gui_click $ROWS_EDIT
  gui_key ctrl+a
  gui_type "$1"
  gui_click $ROWS_CONFIRM
  if [ -n "$2" ]; then
    gui_until 60 "$1 confirmed: no box" gui_window_focused 提示
    gui_screenshot "told_$1"
    gui_key Return
    gui_window=$preview
    gui_wait_window 预览
  fi
  gui_settle
  gui_find_window 提示 >/dev/null && gui_fail "$1 confirmed: a box $( [ -n "$2" ] && echo again || echo unasked)"
  [ "$(stored_rows)" = "$3" ] || gui_fail "$1 confirmed: server.ini holds '$(stored_rows)', not $3"
}

export HOME="$gui_folder/home"
mkdir -p "$HOME"
gui_start one_product
gui_key F3
gui_wait_window 销售单
gui_click $SALE_CODE
gui_type PJ00001
gui_key Return
gui_type 3
gui_key alt+s
gui_wait_window 请注意:
gui_key Return
gui_wait_window 销售单
gui_key alt+p
gui_wait_window 预览
preview=$gui_window
gui_screenshot opened
confirm_rows 0 told 1
confirm_rows 85 told 70
confirm_rows 10 "" 10
gui_screenshot ten_rows
gui_key alt+p
gui_wait_window "请选择打印到的文件名:"
gui_type "x"
gui_key Return
gui_wait_gone "请选择打印到的文件名:"
gui_until 60 "no PDF x in the home folder" test -s "$HOME/x.pdf"
sleep 1
# The printed lines are numbered in the first column: line 1 with its product, 2 to 10 blank.
numbers=$(pdftotext -layout "$HOME/x.pdf" - | sed -n 's/^ *\([0-9]\{1,2\}\)\( .*\)\?$/\1/p' | paste -sd ' ')
[ "$numbers" = "1 2 3 4 5 6 7 8 9 10" ] || gui_fail "printed line numbers: '$numbers'"
gui_pass
