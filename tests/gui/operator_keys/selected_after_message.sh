# Rows of "The field a message box gives the cursor back to has its text selected": a save
# refused over a line's cell still being edited, the box closed by Enter, or a command's
# question left by Esc; the keys typed next replace the text. For a quantity, Home then 1 shows which (a 0 then a 2 stores 2
# either way): 12 where the 2 replaced the 0, 102 where it went after it. Sourced by
# operator_keys.sh.

# 进货单: line 2's 手机串号 and 商品代码.
PURCHASE_SERIAL_LINE2="214 341" PURCHASE_CODE_LINE2="355 341"

# Closes the refusal over the quantity typed (Alt+S without leaving the cell), then types 2,
# Home, 1 there.
refused_quantity_retyped() {
  gui_type 0
  gui_key alt+s
  gui_wait_window "$1"
  gui_screenshot refused
  gui_key Return
  gui_wait_gone "$1"
  gui_type 2
  gui_key Home
  gui_type 1
  gui_screenshot retyped
}

row_sel_message_opening_stock_qty() {
  opening_stock_line
  refused_quantity_retyped 提示
  gui_key Tab
  opening_stock_saved "P3/12"
  gui_pass
}

row_sel_message_purchase_qty() {
  selected_purchase_line
  gui_key alt+Down Return       # PJ00001, the opened list's first row: the rule moves to 数量
  refused_quantity_retyped 提示
  selected_saved_quantity "PJ00001/12"
  gui_pass
}

row_sel_message_purchase_serial() {
  selected_purchase_line
  gui_key alt+Down Return       # line 1: PJ00001
  gui_click $PURCHASE_ADD_LINE
  gui_click $PURCHASE_SERIAL_LINE2
  gui_type SN1
  gui_key alt+s                 # line 2 has no product yet: refused
  gui_wait_window 提示
  gui_screenshot refused
  gui_key Return
  gui_wait_gone 提示
  gui_type SN2
  gui_screenshot retyped
  gui_wait_window 进货单
  gui_click $PURCHASE_CODE_LINE2
  gui_type PJ00002
  gui_key Tab
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT group_concat(spdm || '/' || ifnull(wb1, ''), '|') FROM (SELECT spdm, wb1 FROM ywdjmx ORDER BY id)" \
    "PJ00001/|PJ00002/SN2"
  gui_pass
}

# 用户权限维护's 增加, in pixels inside the window as it opens.
RIGHTS_ADD="197 393"

row_sel_message_rights_name_after_add() {
  gui_start
  gui_key alt+s Down Down Down Return   # 系统维护 → 用户与权限
  gui_wait_window 用户权限维护          # the cursor in row 1's 登录名, 管理员 selected
  gui_type QQ
  gui_click $RIGHTS_ADD
  gui_wait_window 保存数据？
  gui_key Escape
  gui_wait_window 用户权限维护
  gui_type 7
  gui_key alt+s
  gui_wait_window 权限维护
  gui_key Return
  gui_expect_sql "SELECT xm FROM password" "7"
  gui_pass
}
