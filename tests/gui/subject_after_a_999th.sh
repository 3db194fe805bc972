#!/usr/bin/env bash
# 费用科目 → 增 加(&N) with the category 办公 current, whose subjects reach 001999: the new
# subject is numbered 0011000, the name typed into it is taken, and 保 存(&S) stores it.
source "$(dirname "$0")/gui_check.sh"

stored_subjects() {
  gui_sql "INSERT INTO fzxx (dm, name, flag) VALUES ('001', '办公', 50), ('002', '差旅', 50);
           INSERT INTO fykm (kmdm, dm, kmmc) VALUES ('001001', '001', '纸张'), ('001999', '001', '杂项'),
                                                    ('002001', '002', '机票');"
}

gui_start stored_subjects
gui_key alt+b
gui_key Down Down Down Down Down Down Down Return   # 费用科目
gui_wait_window "费用科目录入"
gui_key alt+n
gui_type "电费"
gui_key alt+s
gui_wait_window "请注意:"
gui_key Return
gui_wait_window "费用科目录入"
gui_expect_sql "SELECT kmdm || '|' || dm || '|' || kmmc FROM fykm WHERE kmmc = '电费'" "0011000|001|电费"
gui_pass
