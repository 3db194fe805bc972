# Rows of "A serial scanned and left by Tab": the line it fills gets a new line after it, and the
# cursor waits in the new line's serial, where the next scan goes.

# Two handsets of P1 received on a purchase.
keys_received_handsets() {
  gui_sql "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2) VALUES ('P1', '手机一', 'X1', '台', 'zzsys', 1000, 800);
           INSERT INTO ywdj (djhm, rq, orderno, lx, jsr) VALUES ('JH20240101001', '2024-01-01 00:00:00', 'zzsys', 1, '管理员');
           INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, lx, ckdm, wb1) VALUES
             ('JH20240101001', 'P1', 1, 820, 1, '01', '351234567890123'),
             ('JH20240101001', 'P1', 1, 830, 1, '01', '351234567890999')"
}

row_sale_serials_left_by_tab() {
  gui_start keys_received_handsets
  gui_key F3
  gui_wait_window 销售单
  gui_click 171 344        # line 1, 手机串号
  gui_type "890123"
  gui_key Tab
  sleep 0.5
  gui_type "890999"
  gui_key Tab
  sleep 0.5
  gui_screenshot scanned
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_expect_sql "SELECT group_concat(spdm || ' ' || wb1 || ' ' || printf('%.2f', cbdj), '|') FROM (SELECT * FROM ywdjmx WHERE lx = 2 ORDER BY id)" \
    "P1 351234567890123 820.00|P1 351234567890999 830.00"
  gui_pass
}
