# Rows of "A row clicked in a pick list, then Enter": Enter in the list moves the cursor on to
# the search box as Tab does, the row clicked stays current, and Enter there chooses it.

# enter_on_clicked_row <picker> <x> <y>: the pick list is open; a click on the row at x, y from
# its place, Enter, Enter: the picker closes with that row chosen.
enter_on_clicked_row() {
  gui_wait_window "$1"
  local picker=$gui_window
  click_at "$2" "$3"
  gui_settle
  gui_screenshot clicked
  gui_key Return
  gui_screenshot entered
  gui_window_focused "$1" || gui_fail "the first Enter left $1"
  gui_key Return
  gui_wait_gone "$1"
}

# Two stored counts: the newer is the list's first row, the older its second.
two_counts() {
  gui_sql "INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr) VALUES
             ('PD-261230001', '2026-12-30 00:00:00', 5, '01', '甲'),
             ('PD-261231001', '2026-12-31 00:00:00', 5, '01', '乙');"
}

# 库存盘点录入's 查单据: the count clicked, the older, is loaded; 删除 then deletes it.
row_pick_list_count_clicked_row() {
  gui_start two_counts
  gui_click 97 346     # 库存管理 in the bar on the left
  gui_click 606 394    # 库存盘点
  gui_wait_window 库存盘点录入
  gui_click 271 85     # 查单据
  enter_on_clicked_row 库存盘点单据选择 130 91
  gui_wait_window 库存盘点录入
  gui_screenshot loaded
  reopen_delete 1 "the count loaded"
  gui_expect_sql "SELECT group_concat(djhm) FROM ywdj" "PD-261231001"
  gui_pass
}

# Two sales of the last days: yesterday's is the list's second row.
two_sales() {
  gui_sql "INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr) VALUES
             ('XS-1', date('now', 'localtime', '-1 day') || ' 00:00:00', 2, '01', '甲'),
             ('XS-2', date('now', 'localtime') || ' 00:00:00', 2, '01', '乙');"
}

# 销售单's 查单据: the sale clicked, yesterday's, is loaded; 删除 then deletes it.
row_pick_list_sale_clicked_row() {
  gui_start two_sales
  gui_key F3
  gui_wait_window 销售单
  click_at 275 65      # 查单据
  enter_on_clicked_row 销售单选择 130 91
  gui_wait_window 销售单
  gui_screenshot loaded
  reopen_delete 1 "the sale loaded" 销售单
  gui_expect_sql "SELECT group_concat(djhm) FROM ywdj" "XS-2"
  gui_pass
}
