# Rows of "A save with nothing edited": 保存[S] pressed on a split or assembly document that
# nobody edited since it was started or saved tells "数据保存失败!" (title 请注意:) and writes
# nothing. Sourced by operator_keys.sh.

# The window of the stock page's entry at <y> (keys_after_picker.sh's pixels): Alt+S at once, the
# box closed by Enter; then a line of P01 × 2 in the main warehouse saved, and Alt+S again.
save_unedited() {
  local title=$1 entry_y=$2
  gui_start two_products
  gui_click "$STOCK_PAGE_X" "$STOCK_PAGE_Y"
  gui_click "$ENTRY_X" "$entry_y"
  gui_wait_window "$title"
  local document=$gui_window
  gui_key alt+s
  gui_wait_window 请注意:
  gui_screenshot unedited
  gui_key Return
  gui_wait_gone 请注意:
  gui_expect_sql "SELECT count(*) FROM ywdj" 0
  gui_window=$document
  gui_click "$WAREHOUSE_X" "$WAREHOUSE_Y"
  gui_key Return
  gui_click "$ADD_LINE_X" "$ADD_LINE_Y"
  gui_key Escape
  gui_type P01
  gui_key Tab
  gui_type 2
  gui_key Tab
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_gone 请注意:
  gui_expect_sql "SELECT count(*) || ' ' || group_concat(sl) FROM ywdjmx" "1 2"
  gui_key alt+s
  gui_wait_window 请注意:
  gui_screenshot saved_again
  gui_key Return
  gui_wait_gone 请注意:
  gui_expect_sql "SELECT count(*) FROM ywdjmx" 1
  gui_pass
}

row_save_split_unedited() { save_unedited 成品拆分 "$SPLIT_Y"; }

row_save_assembly_unedited() { save_unedited 成品组装 "$ASSEMBLY_Y"; }
