# Rows of "The column after 增加": a code-list page's add keeps the column the cursor was in.

row_major_category_add_keeps_the_code_column() {
  gui_start
  gui_key alt+b Down Down Down Return
  gui_wait_window "商品类别设置"
  gui_key alt+n
  gui_screenshot added
  # The proposed code is selected in the code column, where the cursor was: typed over.
  gui_type "12"
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_expect_sql "SELECT lbdm || '|' || ifnull(nullif(lbmc, ''), '-') FROM spdl" "12|-"
  gui_pass
}
