# Steps of the rows "A typed document number another document holds": the header takes it as
# typed, without a box, and only 保存 tells that it is taken.

# 报价单's customer and a quotation of the day before, stored.
stored_quotation() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO ywdj (djhm, rq, lx, orderno, jsr) VALUES ('BJ20261229001', '2026-12-29', 20, 'M1', '管理员');"
}

# 报价单 on a 1400×1050 screen: the customer's arrow, 单据号码.
QUOTE_ARROW_FOR_NUMBER="411 75" QUOTE_NUMBER_FIELD="739 73"

row_quote_taken_number_typed() {
  gui_start stored_quotation
  gui_key alt+d Down Down Down Return
  gui_wait_window 报价单
  local quotation=$gui_window
  gui_click $QUOTE_ARROW_FOR_NUMBER   # the customer's list opens; Enter takes its first row
  gui_key Return
  gui_click $QUOTE_NUMBER_FIELD
  gui_key ctrl+a
  gui_type BJ20261229001
  gui_key Tab
  sleep 0.5
  [ -z "$(gui_find_window 提示)" ] && [ -z "$(gui_find_window 请注意:)" ] || gui_fail "the typed number was told at Tab"
  gui_key alt+s
  gui_wait_window 提示
  gui_key Return
  gui_window=$quotation
  gui_expect_sql "SELECT group_concat(djhm || '/' || orderno) FROM ywdj WHERE lx = 20" "BJ20261229001/M1"
  gui_pass
}
