# The stock ledger's console draws its fields as every other window does, on white, though the
# window's area stands on the button face.

row_ledger_console_fields_white() {
  gui_start
  gui_key alt+t $(printf 'Down %.0s' $(seq 9)) Return   # 库存管理 → 库存明细帐查询
  gui_wait_window "商品收,发,存细帐"
  gui_screenshot opened
  local field place shown
  # Places from the window's place: 商品代码, the end date, 仓库.
  for field in "商品代码 507 12" "end-date 267 12" "仓库 507 40"; do
    place=${field#* }
    shown=$(pixel_at opened ${place% *} ${place#* })
    [ "$shown" = "#FFFFFF" ] || gui_fail "${field%% *} is drawn $shown"
  done
  gui_pass
}
