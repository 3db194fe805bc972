# The fields of windows whose area stands on the button face are drawn as every other window
# draws its fields, on white, the area around them grey: the quick-copy dialog, the sales list
# console and the purchase statistics. The places are from the window's place, each right of
# the field's text and left of its spin buttons.

# fields_white <field x y>…: the window shown; each field's place is white, the area grey.
fields_white() {
  gui_screenshot shown
  local field place shown
  for field in "$@"; do
    place=${field#* }
    expect_white shown ${place% *} ${place#* } "${field%% *}"
  done
  shown=$(pixel_at shown 8 8)
  [ "$shown" = "#EFEFEF" ] || gui_fail "the area is drawn $shown"
  gui_pass
}

row_quick_copy_count_white() {
  transfer_with_one_line
  click_at 525 247              # 快速复制当前记录
  gui_wait_window 快速复制记录
  fields_white "count 240 93"
}

row_sales_list_dates_white() {
  gui_start
  gui_key alt+d $(printf 'Down %.0s' $(seq 10)) Return   # 销售管理 → 销货清单
  gui_wait_window 销货清单
  fields_white "start-date 180 27" "end-date 390 27"
}

row_purchase_statistics_dates_white() {
  gui_start
  gui_key alt+c $(printf 'Down %.0s' $(seq 13)) Return   # 采购管理 → 进货商品统计表
  gui_wait_window 进货商品统计报表
  fields_white "start-date 165 36" "end-date 310 36"
}
