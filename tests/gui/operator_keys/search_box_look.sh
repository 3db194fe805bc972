# The search boxes of the pick lists are drawn as the other edits are, on white, also while
# another control has the cursor.

# search_box_white <picker> <x> <y>: the picker is open with the cursor in its first search
# box; Tab takes the cursor on, and the box at x, y is still drawn white.
search_box_white() {
  gui_wait_window "$1"
  gui_key Tab
  gui_screenshot tabbed
  expect_white tabbed "$2" "$3" "the search box without the cursor"
  gui_pass
}

row_search_box_sale_documents() {
  gui_start
  gui_key F3
  gui_wait_window "销售单"
  click_at 275 65   # 查单据
  search_box_white "销售单选择" 173 8
}

row_search_box_products() {
  gui_start
  gui_key F3
  gui_wait_window "销售单"
  click_at 201 273   # 商品选择
  search_box_white "商品选择" 182 12
}

row_search_box_partners() {
  gui_start
  gui_key F3
  gui_wait_window "销售单"
  click_at 512 89   # the arrow beside 联系单位
  search_box_white "客户选择" 134 -3
}

row_search_box_partner_list() {
  gui_start
  gui_key F1
  search_box_white "往来单位信息管理" 157 40   # 单位名称检索
}

row_search_box_salesmen_report() {
  gui_start
  gui_key alt+d $(printf 'Down %.0s' $(seq 13)) Return   # 销售管理 → 业务员业绩
  search_box_white "业务员业绩报表" 330 12   # 快速检索（按业务员）
}

row_search_box_due_documents() {
  gui_start
  gui_key alt+d Down Down Return   # 销售管理 → 到期单据提醒
  search_box_white "到款期限提醒" 520 85   # 单位名称, on the tab page
}
