#!/usr/bin/env bash
# 仓库数量调整's record dialog: 经手人, a drop-down that takes typing, keeps a staff name typed
# (张伟), chosen from its open list (刘强) or preset (管理员) when a click takes the cursor out of
# it and when the cursor comes back and leaves again, and 确定 stores it.
source "$(dirname "$0")/gui_check.sh"

staff() {
  gui_sql "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张伟'), ('002', '刘强'), ('003', '管理员');
           INSERT INTO spxx (spdm, spmc, xh, dw) VALUES ('P1', '手机一', 'X1', '台');"
}

# A new record of P1 in 主仓库 whose 经手人 is given by the keys "$@" (pressed in the field),
# left with a click on 备注 and stored with 确定.
add_record() {
  gui_key alt+n
  gui_wait_window "增加记录"
  # 单据号码 has the cursor: past 日期 on to 仓库名称, 商品代码, 调整后数量 and 经手人.
  gui_key Tab Tab
  gui_type "主"
  gui_key Tab
  gui_type "P1"
  gui_key Tab
  gui_type "5"
  gui_key Tab
  "$@"
  gui_click $remark
  gui_screenshot "left_$1"
  # Back into the field and out of it again, by Tab: what it showed is what it keeps.
  gui_click $handler
  gui_key Tab
  gui_key alt+c
  gui_wait_window "提示框"
  gui_key Return
  gui_wait_gone "增加记录"
  gui_wait_window "仓库数量调整"
}
# 备注 and 经手人 in the dialog, in pixels.
remark="331 158"
handler="471 133"
typed() { gui_key ctrl+a; gui_type "张伟"; }
chosen() { gui_key alt+Down; gui_key Up Return; }   # 管理员 is current, 刘强 above it
preset() { :; }

gui_start staff
gui_key alt+t Down Return
gui_wait_window "仓库数量调整"
add_record typed
add_record chosen
add_record preset
gui_expect_sql "SELECT group_concat(jsr, ',') FROM (SELECT jsr FROM kctz ORDER BY id)" "张伟,刘强,管理员"
gui_pass
