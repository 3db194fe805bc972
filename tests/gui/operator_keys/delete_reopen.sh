# Steps of the rows "A delete's re-open": a delete gives a new, empty document in place of the
# one deleted, and nothing runs against the document half set up meanwhile: no box but the
# delete's own.

# P3 with 12 in the main warehouse, for the count's line.
reopen_prepare() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO');
           INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES ('P3', '手机三号', 'X3', 'M1', 250);
           INSERT INTO spkc (spdm, ckdm, sl) VALUES ('P3', '01', 12)"
}

# Whether a box titled 提示 other than window $1 has the focus; gui_window holds it.
another_box() {
  gui_window_focused "提示" && [ "$gui_window" != "$1" ]
}

# 删除 by Alt+D, its question answered Yes by Enter; fails unless `expected` boxes follow, each
# closed by Enter, and the window `title` (库存盘点录入 unless given) has the focus after them.
# The boxes expected are waited for as long as a busy machine needs; a box more is looked for a
# second after the last.
reopen_delete() {
  local expected=$1 what=$2 title=${3:-库存盘点录入} boxes=0 box
  gui_key alt+d
  gui_wait_window "提示"
  box=$gui_window
  gui_key Return
  while [ "$boxes" -lt "$expected" ]; do
    gui_until 60 "$what: $boxes boxes after the delete's question, expected $expected" another_box "$box"
    box=$gui_window
    boxes=$((boxes + 1))
    gui_key Return
  done
  sleep 1
  ! another_box "$box" || gui_fail "$what: more than $expected boxes after the delete's question"
  gui_wait_window "$title"
}

# 增行 and a line of P3 counted 10, stored by 保存 (Alt+S), its message closed by Enter.
reopen_save_line() {
  gui_click 58 269
  gui_type P3
  gui_key Tab
  gui_type 10
  gui_key Tab
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
}

# Pixels inside 库存盘点录入 as it opens on a 1400×1050 screen: 增行 and the header's 备注.
row_reopen_count_delete() {
  gui_start reopen_prepare
  gui_click 97 346     # 库存管理 in the bar on the left
  gui_click 606 394    # 库存盘点
  gui_wait_window "库存盘点录入"
  local round
  for round in 1 2 3; do
    # A count never saved, the cursor in the header where 增加 puts it: 删除成功! only.
    gui_key alt+n
    reopen_delete 1 "round $round, a count never saved"
    # A count never saved, the cursor in its line.
    gui_click 58 269     # 增行: the cursor in 商品代码
    gui_type P3
    gui_key Tab
    reopen_delete 1 "round $round, a count never saved, the cursor in its line"
    # A stored count, the cursor in the header's 备注: 删除成功! only.
    reopen_save_line
    gui_wait_window "库存盘点录入"
    gui_click 312 135    # 备注
    reopen_delete 1 "round $round, a stored count"
    gui_expect_sql "SELECT count(*) FROM ywdj" "0"
  done
  # The new count takes its line: 增行 finds its number set.
  reopen_save_line
  gui_expect_sql "SELECT count(*) FROM ywdj WHERE djhm LIKE 'PD-%'" "1"
  gui_pass
}
