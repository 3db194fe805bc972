# Rows of "Up and Down in a masked number cell of a line list": the keys move the cursor to
# the same field of the line above or below, as from a plain cell, and what is typed next
# replaces that line's figure. Sourced by operator_keys.sh.

# Two accessories in stock, their supplier and a department.
masked_cell_products() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('PJ00001', '配件一', 'A1', '个', 'M1', 120, 100, 'pj1'),
             ('PJ00002', '配件二', 'A2', '个', 'M1', 220, 200, 'pj2');
           INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'PJ00001', 50, 80), ('01', 'PJ00002', 50, 150);
           INSERT INTO bmxx (bmdm, bmmc) VALUES ('001', '生产部');"
}

# Pixels as 原料领用 opens on a 1400×1050 screen: the stock page's link and its 材料领用 entry
# (in the main window); 增行, line 1's 商品代码 and 领用部门 (from the window's place).
ISSUE_STOCK_PAGE_X=97 ISSUE_STOCK_PAGE_Y=346 ISSUE_ENTRY_X=320 ISSUE_ENTRY_Y=212
ISSUE_ADD_LINE_X=57 ISSUE_ADD_LINE_Y=249 ISSUE_CODE_X=206 ISSUE_PRICE_X=537 ISSUE_LINE1_Y=300
ISSUE_DEPARTMENT_X=192 ISSUE_DEPARTMENT_Y=84

# 原料领用 with line 1 PJ00001 × 2 and line 2 PJ00002 × 4, the cursor left in line 2's 数量
# (its 4 typed and not yet taken).
issue_two_lines() {
  gui_start masked_cell_products
  gui_click "$ISSUE_STOCK_PAGE_X" "$ISSUE_STOCK_PAGE_Y"
  gui_click "$ISSUE_ENTRY_X" "$ISSUE_ENTRY_Y"
  gui_wait_window 原料领用
  click_at "$ISSUE_CODE_X" "$ISSUE_LINE1_Y"   # the empty list takes its first line
  gui_type PJ00001
  gui_key Return                               # the code's rule moves to 数量
  gui_type 2
  gui_key Tab
  click_at "$ISSUE_ADD_LINE_X" "$ISSUE_ADD_LINE_Y"
  gui_type PJ00002
  gui_key Return
  gui_type 4
}

# Chooses the department (the list opens on the click, Enter takes its row), saves (Alt+S, the
# message closed by Enter) and checks the lines' products and quantities.
issue_saved_lines() {
  click_at "$ISSUE_DEPARTMENT_X" "$ISSUE_DEPARTMENT_Y"
  gui_key Return
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT group_concat(spdm || ' ' || printf('%g', sl) || ' ' || printf('%.2f', zkdj), ',') FROM (SELECT spdm, sl, zkdj FROM ywdjmx ORDER BY id)" "$1"
}

row_updown_issue_qty_up() {
  issue_two_lines
  gui_key Up
  gui_screenshot moved
  gui_type 7
  gui_key Tab
  issue_saved_lines "PJ00001 7 120.00,PJ00002 4 220.00"
  gui_pass
}

row_updown_issue_price_down() {
  issue_two_lines
  click_at "$ISSUE_PRICE_X" "$ISSUE_LINE1_Y"    # line 1's 单价, the caret where the click fell
  gui_key Down
  gui_screenshot moved
  gui_type 5
  gui_key Tab
  issue_saved_lines "PJ00001 2 120.00,PJ00002 4 5.00"
  gui_pass
}
