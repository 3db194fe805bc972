# Rows of "Leaving the lines of a new return": the empty line the lines take when they are
# entered gives the header the total 0.00, which is no edit to ask about.

row_purchase_return_empty_line_no_question() {
  gui_start keys_supplier_and_accessory
  gui_key alt+c Down Down Return
  gui_wait_window "进货退货"
  gui_click 400 400        # the empty line list: 增行's line comes
  gui_click 300 177        # 备注
  gui_key alt+w
  sleep 1
  gui_titles | grep -qx "保存数据？" && gui_fail "closing asked to save a return holding only the empty line"
  gui_wait_gone "进货退货"
  gui_expect_sql "SELECT count(*) FROM ywdj" "0"
  gui_pass
}
