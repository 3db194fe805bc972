# Rows of "A serial scanned twice in a row": the second scan is refused and its cell emptied.

# Supplier G1 and product P1 (a phone).
keys_supplier_and_phone() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');
           INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, yssj1, yssj2) VALUES ('P1', '手机一', 'X1', '台', 'G1', '01', 150, 117)"
}

row_purchase_serial_twice_stored_empty() {
  gui_start keys_supplier_and_phone
  gui_key F2
  gui_wait_window "进货单"
  gui_click 420 115        # 供应商
  gui_type "华强电讯"
  gui_key Return Tab        # the supplier taken from its list, the cursor on
  gui_click 56 272         # 增行, twice
  sleep 0.5
  gui_click 56 272
  gui_click 214 324        # line 1, 手机串号
  # Scanned: each serial ends with Enter, which goes on to the next line's serial.
  gui_type "SN1"
  gui_key Return
  gui_type "SN1"
  gui_key Return
  gui_wait_window "提示"
  gui_key Return
  gui_wait_window "进货单"
  gui_click 351 324        # line 1, 商品代码
  gui_type "P1"
  gui_key Tab
  gui_click 351 346        # line 2, 商品代码
  gui_type "P1"
  gui_key Tab
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_screenshot saved
  gui_key Return
  gui_expect_sql "SELECT group_concat(ifnull(quote(wb1), 'null'), '|') FROM (SELECT wb1 FROM ywdjmx ORDER BY id)" "'SN1'|''"
  gui_pass
}
