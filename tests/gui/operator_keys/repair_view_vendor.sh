# Steps of the row "The repair view's vendor arrow": the supplier chosen in 客户选择 fills
# 返修厂家 and the keys typed next go into 备注; the step's question that follows takes Enter as
# 是 and saves before it moves.

# The view's arrow beside 返修厂家 and its ">", from the view's place on a 1400×1050 screen.
REPAIR_VIEW_VENDOR_ARROW="520 133" REPAIR_VIEW_NEWER="486 2"

# Two suppliers for the picker's 货商 list, 甲厂 and 乙厂 (in name order).
two_repairs_two_suppliers() {
  two_repairs
  gui_sql "UPDATE yhda SET khxz = '供应商' WHERE orderno = 'M1';
           INSERT INTO yhda (orderno, unit, zjm, khxz) VALUES ('M2', '乙厂', 'yc', '供应商');"
}

row_repair_view_vendor_then_note() {
  gui_start two_repairs_two_suppliers
  gui_key alt+e Down Return           # 维修管理 → 维修业务查询
  gui_wait_window 维修业务查询
  gui_key alt+f
  double_click_at $REPAIR_QUERY_ROW1
  gui_wait_window 维修业务录入
  local view=$gui_window
  click_at $REPAIR_VIEW_VENDOR_ARROW
  gui_wait_window 客户选择
  gui_key Down alt+y                  # 乙厂, 确定
  gui_wait_gone 客户选择
  gui_type Z
  gui_window=$view
  click_at $REPAIR_VIEW_NEWER         # ">": the repair is changed, so the step asks first
  gui_wait_window 保存数据？
  gui_key Return                      # 是
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window 提示                # saved: the list is read again, ">" is at its head
  gui_key Return
  gui_expect_sql "SELECT wb2 || '|' || bz FROM ywdj WHERE djhm = 'WX-261228001'" "乙厂|Z"
  gui_pass
}
