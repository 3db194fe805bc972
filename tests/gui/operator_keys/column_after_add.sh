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

# A second 增加 stores the row the first one added, then proposes the next code: the keys
# typed next go over that proposal as after the first.
row_region_second_add_takes_the_typed_code() {
  gui_start
  gui_key alt+b Down Down Down Down Down Down Down Down Return
  gui_wait_window "基础信息设置"
  gui_click 206 28               # the tab 地区代码
  gui_key alt+n
  gui_key alt+n
  gui_type "5"
  gui_screenshot typed
  gui_key Tab
  gui_type "北京"
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_expect_sql "SELECT dqdm || '|' || dqmc FROM dqdm ORDER BY dqdm" "001|  
5|北京"
  gui_pass
}

row_major_category_second_add_takes_the_typed_code() {
  gui_start
  gui_key alt+b Down Down Down Return
  gui_wait_window "商品类别设置"
  gui_key alt+n
  gui_key alt+n
  gui_type "12"
  gui_screenshot typed
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_expect_sql "SELECT lbdm FROM spdl ORDER BY lbdm" "01
12"
  gui_pass
}
