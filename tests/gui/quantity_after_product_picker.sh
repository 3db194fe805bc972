#!/usr/bin/env bash
# 库存盘点 → 增加: the warehouse chosen from its drop-down, the product with the arrow button's
# picker (确定 by Alt+Y); the quantity after typed next replaces the 0.01 a new record shows,
# and is stored as typed.
source "$(dirname "$0")/gui_check.sh"

add_product() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO');
           INSERT INTO spxx (spdm, spmc, xh, orderno) VALUES ('P1', '手机一号', 'X1', 'M1');
           INSERT INTO spkc (spdm, ckdm, sl) VALUES ('P1', '01', 12)"
}

gui_start add_product
gui_key alt+t Down Return
gui_wait_window "仓库数量调整"
gui_key alt+n
gui_wait_window "增加记录"
gui_key Tab Tab alt+Down Return    # 仓库名称: the first warehouse
gui_click 570 85                   # the arrow button beside 商品代码
gui_wait_window "商品选择"
gui_key alt+y
gui_wait_window "增加记录"
gui_type "190"
gui_screenshot typed
gui_key alt+c
gui_expect_sql "SELECT spdm || '/' || printf('%g', tzqsl) || '/' || printf('%g', tzhsl) || '/' || printf('%g', yssl) FROM kctz" \
  "P1/12/190/178"
gui_pass
