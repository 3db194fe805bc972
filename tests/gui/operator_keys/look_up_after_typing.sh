# Rows of "查单据 pressed with the cursor still in a header field": what was typed is taken
# first, so the look-up asks whether to save it. Sourced by operator_keys.sh.

# 备注 and 查单据 of 维修业务录入's header as the window opens on a 1400×1050 screen.
REPAIR_NOTE_X=300 REPAIR_NOTE_Y=158 REPAIR_LOOK_UP_X=272 REPAIR_LOOK_UP_Y=60

row_look_up_repair_typed_note() {
  gui_start
  gui_key alt+e
  gui_key Return                    # 维修管理's first item, 维修业务录入
  gui_wait_window 维修业务录入
  click_at "$REPAIR_NOTE_X" "$REPAIR_NOTE_Y"
  gui_type Y
  click_at "$REPAIR_LOOK_UP_X" "$REPAIR_LOOK_UP_Y"
  gui_wait_window 提示               # 当前记录已修改,是否保存?
  gui_key Return                    # 是
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window 维修单选择
  gui_expect_sql "SELECT bz FROM ywdj WHERE lx = 43" "Y"
  gui_pass
}

# 备注 and 查单据 of 原料领用's header as the window opens (its 查单据 runs 单据修改).
ISSUE_NOTE_X=266 ISSUE_NOTE_Y=140 ISSUE_LOOK_UP_X=272 ISSUE_LOOK_UP_Y=61

# 原料领用 opened from the stock page, Y typed into its 备注 and left there.
issue_note_typed() {
  gui_start masked_cell_products
  gui_click "$ISSUE_STOCK_PAGE_X" "$ISSUE_STOCK_PAGE_Y"
  gui_click "$ISSUE_ENTRY_X" "$ISSUE_ENTRY_Y"
  gui_wait_window 原料领用
  click_at "$ISSUE_NOTE_X" "$ISSUE_NOTE_Y"
  gui_type Y
}

row_look_up_issue_typed_note() {
  issue_note_typed
  click_at "$ISSUE_LOOK_UP_X" "$ISSUE_LOOK_UP_Y"
  gui_wait_window 提示               # 当前记录已修改,是否保存?
  gui_key Tab Return                # 否
  gui_wait_window 原料领用单选择
  gui_pass
}
