#!/usr/bin/env bash
# 期初应收,应付款 → 增加: the partner chosen with the arrow button's picker (its name typed in
# Chinese to find it, 确定 by Alt+Y), the amount typed next lands in 应收金额 and is stored.
source "$(dirname "$0")/gui_check.sh"

add_partner() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电讯', 'hqdx')"
}

gui_start add_partner
gui_key alt+a Down Return
gui_wait_window "期初应收,应付款"
gui_key alt+a
gui_wait_window "增加记录"
gui_click 265 37            # the arrow button beside 客户代码
gui_wait_window "客户选择"
gui_type "华强"
gui_key alt+y
gui_wait_window "增加记录"
gui_type "250"
gui_screenshot typed
gui_key alt+c
gui_expect_sql "SELECT orderno || '/' || printf('%.2f', je) FROM qcysk" "K1/250.00"
gui_pass
