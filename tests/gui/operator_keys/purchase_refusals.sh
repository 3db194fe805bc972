# Rows of "A purchase receipt's header and payment part refuse what they cannot take": the
# refusal is told, the cursor stays, and the keys typed next go into the refused field.

# Supplier G1, product P1 and the cash account; a stored receipt numbered JH1.
keys_purchase_with_a_stored_receipt() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');
           INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, yssj1, yssj2) VALUES ('P1', '手机一', 'X1', '台', 'G1', '01', 150, 117);
           INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金');
           INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, kpqk, je, yk) VALUES ('JH1', '2014-04-01 00:00:00', 1, 'G1', '管理员', '收据', 0, 0)"
}

# 进货单 with the supplier typed, one line of P1 and the cursor back in the header.
purchase_with_one_line() {
  gui_start keys_purchase_with_a_stored_receipt
  gui_key F2
  gui_wait_window "进货单"
  gui_click 290 109        # 供应商
  gui_type "华强电讯"
  gui_key Return Tab
  gui_click 56 269         # 增行: the cursor in the new line's 手机串号
  gui_key Tab
  gui_type "P1"
  gui_key Tab              # the product's rule moves on to 数量
}

# A box of this title shows.
box_shows() { gui_titles | grep -qx "$1"; }

row_purchase_number_taken() {
  purchase_with_one_line
  gui_click 175 85         # 单据号码
  gui_key ctrl+a
  gui_type "JH1"
  gui_key Tab
  gui_until 60 "the taken number is not told" box_shows "请注意:"
  gui_key Return
  gui_until 60 "the list does not refuse the taken number" box_shows "输入错误"
  gui_key Return
  gui_wait_window "进货单"
  # Still in 单据号码: what is typed now replaces the refused number.
  gui_key ctrl+a
  gui_type "JH2"
  gui_key Tab
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_expect_sql "SELECT group_concat(djhm, '|') FROM (SELECT djhm FROM ywdj ORDER BY djhm)" "JH1|JH2"
  gui_expect_sql "SELECT djhm || ':' || spdm FROM ywdjmx" "JH2:P1"
  gui_pass
}

row_purchase_payment_letters() {
  purchase_with_one_line
  gui_click 725 110        # 银行帐户: its list opens
  gui_key Return           # 1-现金, the cursor on to 金额
  gui_click 720 137        # 金额
  gui_key ctrl+a
  gui_type "abc"
  gui_key Tab
  gui_until 60 "the letters are not refused" box_shows "输入错误"
  gui_key Return
  gui_wait_window "进货单"
  # Still in 金额: the amount typed now is taken.
  gui_key ctrl+a
  gui_type "500"
  gui_key Tab
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_expect_sql "SELECT zh || ':' || printf('%.2f', fkje) || ':' || substr(xjdjhm, 1, 3) FROM xjdj" "1-现金:500.00:JFK"
  gui_pass
}
