#!/usr/bin/env bash
# 销售单: a double-click on line 1's 型号 opens 商品选择 over the lines; a product taken there by
# a double-click, then two ticked and taken with 确定, become lines of the sale, and the
# program goes on: the sale saves its four lines.
source "$(dirname "$0")/gui_check.sh"

products() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('SJ00001', '手机一', 'X1', '台', 'M1', 100, 90, 'sj1'),
             ('SJ00002', '手机二', 'X2', '台', 'M1', 200, 180, 'sj2'),
             ('SJ00003', '手机三', 'X3', '台', 'M1', 300, 280, 'sj3');
           INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES
             ('01', 'SJ00001', 50, 80), ('01', 'SJ00002', 50, 150), ('01', 'SJ00003', 50, 250);"
}

# Pixels inside the windows, as they open on a 1400×1050 screen: the sale's line 1 (商品代码,
# 型号) and the picker's rows (选择, 商品名称) and 确定.
CODE_X=358 MODEL_X=471 LINE1_Y=344
PICK_TICK_X=123 PICK_NAME_X=241 PICK_ROW1_Y=140 PICK_ROW2_Y=161 PICK_ROW3_Y=182 PICK_OK_X=511 PICK_OK_Y=91

gui_start products
gui_key F3
gui_wait_window 销售单
sale=$gui_window
# Line 1: its product code typed, Tab.
gui_click "$CODE_X" "$LINE1_Y"
gui_type SJ00001
gui_key Tab
gui_screenshot line_typed
gui_double_click "$MODEL_X" "$LINE1_Y"
gui_wait_window 商品选择
gui_screenshot picker
# SJ00002 taken by a double-click on its row; the picker stays.
gui_double_click "$PICK_NAME_X" "$PICK_ROW2_Y"
gui_find_window 商品选择 >/dev/null || gui_fail "the picker closed on a double-click"
# SJ00001 and SJ00003 ticked, then 确定.
gui_click "$PICK_TICK_X" "$PICK_ROW1_Y"
gui_click "$PICK_TICK_X" "$PICK_ROW3_Y"
gui_click "$PICK_OK_X" "$PICK_OK_Y"
gui_wait_gone 商品选择
sleep 1
kill -0 "$gui_pid" 2>/dev/null || gui_fail "the program ended after the picker's 确定"
gui_window=$sale
gui_screenshot lines_picked
gui_key alt+s
gui_wait_window 请注意:
gui_screenshot saved
gui_key Return
gui_expect_sql "SELECT group_concat(spdm, ',') FROM (SELECT spdm FROM ywdjmx ORDER BY id)" \
  "SJ00001,SJ00002,SJ00001,SJ00003"
gui_pass
