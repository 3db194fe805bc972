# The stock ledger's console draws its fields as every other window does, on white, though the
# window's area stands on the button face.

row_ledger_console_fields_white() {
  gui_start
  gui_key alt+t $(printf 'Down %.0s' $(seq 9)) Return   # 库存管理 → 库存明细帐查询
  gui_wait_window "商品收,发,存细帐"
  gui_screenshot opened
  # Places from the window's place: 商品代码, the end date, 仓库.
  expect_white opened 507 12 商品代码
  expect_white opened 267 12 end-date
  expect_white opened 507 40 仓库
  gui_pass
}
