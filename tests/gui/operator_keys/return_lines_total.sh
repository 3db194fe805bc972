# Rows of "Leaving the lines of a new return": the empty line the lines take when they are
# entered gives the header the total 0.00, which is no edit to ask about.

row_purchase_return_empty_line_no_question() {
  gui_start keys_supplier_and_accessory
  gui_key alt+c Down Down Return
  gui_wait_window "进货退货"
  gui_click 400 400        # the empty line list: 增行's line comes
  gui_click 300 177        # 备注
  gui_key alt+w
  sleep 1
  gui_titles | grep -qx "保存数据？" && gui_fail "closing asked to save a return holding only the empty line"
  gui_wait_gone "进货退货"
  gui_expect_sql "SELECT count(*) FROM ywdj" "0"
  gui_pass
}

# Three purchase returns, one without its partner, and a purchase that is no return.
keys_three_purchase_returns() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');
           INSERT INTO ywdj (djhm, rq, orderno, lx, ckdm, jsr, bz) VALUES
             ('JT001', '2026-12-01 00:00:00', 'G1', 42, '01', '甲', '一'),
             ('JT002', '2026-12-01 00:00:00', NULL, 42, '01', '乙', '二'),
             ('JT003', '2025-01-05 00:00:00', 'G1', 42, '01', '丙', '三'),
             ('JH009', '2026-12-20 00:00:00', 'G1', 1, '01', '丁', '四');"
}

# Pixels from 进货退货's place as it opens on a 1400×1050 screen: 查单据 and 备注.
RETURN_LOOK_UP="274 54" RETURN_NOTE="286 156"

row_purchase_return_picker_enter() {
  gui_start keys_three_purchase_returns
  gui_key alt+c Down Down Return
  gui_wait_window "进货退货"
  local window=$gui_window
  click_at $RETURN_LOOK_UP
  gui_wait_window 进货退货单选择
  gui_screenshot picker
  gui_type 3
  gui_key Return
  gui_wait_gone 进货退货单选择
  gui_window=$window
  gui_wait_window "进货退货"
  gui_screenshot loaded
  click_at $RETURN_NOTE
  gui_key End
  gui_type X
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT group_concat(djhm || ' ' || bz, ',') FROM (SELECT djhm, bz FROM ywdj ORDER BY djhm)" "JH009 四,JT001 一,JT002 二,JT003 三X"
  gui_pass
}
