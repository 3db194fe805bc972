# Rows of "The save and the outstanding amount": a document whose save keeps no outstanding
# amount leaves yk as it was, however its cash part settles.

# Supplier G1, an accessory P1 with 10 in stock, and the account 1-现金.
keys_supplier_and_accessory() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');
           INSERT INTO spdl (lbdm, lbmc) VALUES ('02', '配件');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, yssj1, yssj2) VALUES ('P1', '耳机', 'E1', '个', 'G1', '02', 150, 100);
           INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 100);
           INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金')"
}

row_purchase_return_leaves_yk() {
  gui_start keys_supplier_and_accessory
  gui_key alt+c Down Down Return
  gui_wait_window "进货退货"
  gui_click 290 97         # 供应商名称
  gui_type "华强电讯"
  gui_key Return Tab        # the supplier taken from its list, the cursor on
  gui_click 58 273         # 增行
  gui_click 246 322        # line 1, 商品代码
  gui_type "P1"
  gui_key Tab
  gui_key alt+s
  gui_wait_window "请注意:"
  gui_key Return
  gui_wait_window "进货退货"
  gui_expect_sql "SELECT printf('%.2f', je) || '|' || ifnull(yk, 'null') FROM ywdj" "100.00|null"
  # A save with nothing edited writes no outstanding amount either.
  gui_sql "UPDATE ywdj SET yk = NULL"
  gui_key alt+s
  sleep 1
  gui_expect_sql "SELECT ifnull(yk, 'null') FROM ywdj" "null"
  gui_pass
}
