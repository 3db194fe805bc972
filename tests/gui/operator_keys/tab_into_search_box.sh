# Row of "An access key pressed in a type-ahead box" that moves on by Tab: the Tab that brings
# the cursor into another search box is released there, and that box's text becomes the list's
# filter. Uses check_box.sh's products and pickers.

# X2 typed into 检索(按型号) of the count's picker (only P2 shows), Tab into the empty 商品名称:
# every product shows again with P1 current, which Enter takes into the count's blank line.
row_tab_into_search_box() {
  check_box_count_picker
  gui_click 177 39     # 检索(按型号)
  gui_type X2
  gui_screenshot searched
  gui_key Tab          # into 商品名称
  gui_screenshot tabbed
  gui_key Return       # the current product into the blank line; the picker stays open
  gui_key Escape
  gui_wait_gone 商品选择
  gui_wait_window 库存盘点录入
  gui_click 470 323    # line 1's 盘点后数量
  gui_type 10
  gui_key Tab
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_screenshot saved
  gui_key Return
  check_box_counted "P1=10"
  gui_pass
}
