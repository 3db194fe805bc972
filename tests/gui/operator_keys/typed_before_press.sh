# Steps of the rows "A button pressed while a list holds text being typed": the list takes the
# text first, as Tab out of the field does (its rules run, a refusal is told and the command
# stops), then the command runs on what it took.

# Two handsets for the exchange's pickers.
exchanged_handsets() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('P1', '手机一', 'X1', '台', 'M1', 100, 90, 'sj1'),
             ('P2', '手机二', 'X2', '台', 'M1', 200, 180, 'sj2');
           INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 50, 80), ('01', 'P2', 50, 150);"
}

# Pixels from the places of the windows, as they open on a 1400×1050 screen: 销售换机's two
# 商品选择, the new side's serial cells of lines 1 and 2; the pickers' rows P1 and P2.
EXCHANGE_OLD_PICK="300 246" EXCHANGE_NEW_PICK="825 246"
EXCHANGE_NEW_SERIAL1="670 299" EXCHANGE_NEW_SERIAL2="670 320"
EXCHANGE_PICKER_P1="27 111" EXCHANGE_PICKER_P2="27 132"

row_exchange_new_pick_typed_serial() {
  gui_start exchanged_handsets
  gui_key alt+d Down Down Down Down Down Return   # 销售管理 → 销售换机
  gui_wait_window 销售换机
  local exchange=$gui_window
  # The old side's picker adds a pair of lines for each of P1 and P2.
  click_at $EXCHANGE_OLD_PICK
  gui_wait_window 商品选择
  double_click_at $EXCHANGE_PICKER_P1
  gui_settle
  double_click_at $EXCHANGE_PICKER_P2
  gui_settle
  gui_key alt+q
  gui_wait_gone 商品选择
  gui_window=$exchange
  # New line 1 takes P2 from the new side's picker.
  click_at $EXCHANGE_NEW_SERIAL1
  click_at $EXCHANGE_NEW_PICK
  gui_wait_window 商品选择
  double_click_at $EXCHANGE_PICKER_P2
  gui_wait_gone 商品选择
  gui_window=$exchange
  # S99 typed into new line 2 and left there for the new side's 商品选择.
  click_at $EXCHANGE_NEW_SERIAL2
  gui_type S99
  click_at $EXCHANGE_NEW_PICK
  gui_wait_window 提示                             # 手机串号:S99未入库,请检查
  gui_key Return
  gui_wait_window 商品选择
  double_click_at $EXCHANGE_PICKER_P1
  gui_wait_gone 商品选择
  gui_window=$exchange
  gui_screenshot picked
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT group_concat(ifnull(wb1, '') || '/' || spdm, ',') FROM (SELECT wb1, spdm FROM ywdjmx WHERE lx = 46 ORDER BY id)" \
    "/P2,S99/P1"
  gui_pass
}

row_adjustment_access_key_refused_date() {
  open_adjustment_entry
  gui_key Tab                         # 日期, its text selected
  gui_type 20241345
  gui_key alt+c                       # 确定 by its access key: the focus stays in 日期
  gui_until 60 "the refused date is not told" told_shows
  gui_key Return
  gui_wait_window 增加记录
  gui_screenshot told
  # The command stopped with the cursor in the refused date, selected: the date typed now replaces it.
  gui_type 20241230
  adjust_to_ten_from_date
  gui_expect_sql "SELECT date(rq) || '/' || printf('%g', yssl) FROM kctz" "2024-12-30/-2"
  gui_pass
}
