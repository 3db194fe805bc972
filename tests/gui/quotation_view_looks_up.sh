#!/usr/bin/env bash
# 报价单 opened from 经营历程's 单据查看 shows its header whole, without a scroll bar: a click
# on 查单据 at the header's right end opens 报价单选择, and its 确定 brings the chosen
# quotation into the view.
source "$(dirname "$0")/gui_check.sh"

quotations() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '甲客户', 'jkh');
           INSERT INTO ywdj (djhm, rq, orderno, jsr, lx, wb10) VALUES
             ('BJ20261230001', date('now'), 'K1', '管理员', 20, '备注一'),
             ('BJ20261230002', date('now'), 'K1', '管理员', 20, '备注二');"
}

# Pixels inside the view as it opens on a 1400×1050 screen: 查单据 beside 单据号码.
LOOKUP_X=832 LOOKUP_Y=72

gui_start quotations
gui_key alt+c
gui_key Return
gui_wait_window 经营历程一览表
# Row 1 (the first quotation) is current: 单据查看.
gui_key alt+v
gui_wait_window 报价单
view=$gui_window
gui_screenshot view
gui_click "$LOOKUP_X" "$LOOKUP_Y"
gui_until 60 "查单据 did not open 报价单选择" gui_window_focused 报价单选择
gui_screenshot pick_list
# The newest quotation stands first and is current: 确定.
gui_key alt+y
gui_wait_gone 报价单选择
kill -0 "$gui_pid" 2>/dev/null || gui_fail "the program ended after the pick list's 确定"
gui_window=$view
gui_wait_window 报价单
gui_pass
