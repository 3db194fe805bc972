# Steps of the rows "增加 over an edited header answered No": the new document shows with no
# box before it, and the keys typed next reach its header, not a box over an empty one.

# The box titled 提示 that shows within a second, if one does.
no_box_within_a_second() {
  sleep 1
  gui_titles | grep -qx 提示 && gui_fail "$1: a box 提示 over the new document"
  return 0
}

# In the document window with the cursor: a click on the header's 备注 at <x y>, AB typed, 增加
# (Alt+N), its save question answered 否 by Tab and Space; then XY typed into the new document.
new_document_after_no() {
  local document=$gui_window
  gui_click "$1" "$2"
  gui_type AB
  gui_key alt+n
  gui_wait_window 提示                 # 当前记录已修改,是否保存?
  gui_key Tab space
  gui_wait_gone 提示
  gui_window=$document
  no_box_within_a_second "after 否"
  gui_type XY
  no_box_within_a_second "after XY"
  gui_screenshot typed
  gui_window_focused "$3" || gui_fail "the document window lost the focus"
  gui_pass
}

row_new_count_after_no() {
  gui_start
  gui_click 97 346     # 库存管理 in the bar on the left
  gui_click 606 394    # 库存盘点
  gui_wait_window 库存盘点录入
  new_document_after_no 312 135 库存盘点录入
}

row_new_stock_in_after_no() {
  gui_start
  gui_click 97 346     # 库存管理
  gui_click 604 212    # 其它入库
  gui_wait_window 入库单
  new_document_after_no 312 162 入库单
}

row_new_purchase_after_no() {
  gui_start
  gui_key F2
  gui_wait_window 进货单
  new_document_after_no 320 162 进货单
}
