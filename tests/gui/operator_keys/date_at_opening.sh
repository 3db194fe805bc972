# Rows of "A date typed where a report window opens": the window opens with the cursor in its
# start date, the date selected, so that a date typed at once replaces it; once its last place is
# filled the cursor moves on to the end date, which takes the next date typed. 检索 then lists the
# lines of the typed range, and the print (打印 → 预览 → 打印 into a PDF) shows them.

# A sale and a stock-in of 2025-03-01, and one of each today (yesterday and today is the range
# the windows open with).
typed_range_lines() {
  keys_inventory_lines   # P1, its maker and category; the stock-in RK001 of today
  gui_sql "INSERT INTO yhda (orderno, unit) VALUES ('C1', '甲客户');
           INSERT INTO ywdj (djhm, rq, jsr, ckdm, lx, orderno) VALUES
             ('XS0301', '2025-03-01 00:00:00', '张三', '01', 2, 'C1'),
             ('XSTODAY', date('now', 'localtime') || ' 00:00:00', '张三', '01', 2, 'C1');
           INSERT INTO ywdj (djhm, rq, jsr, ckdm, lx, wb1) VALUES ('RK0301', '2025-03-01 00:00:00', '张三', '01', 11, '生产部');
           INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, cbdj, lx, ckdm) VALUES
             ('XS0301', 'P1', 1, 150, 150, 100, 2, '01'),
             ('XSTODAY', 'P1', 1, 150, 150, 100, 2, '01');
           INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm) VALUES ('RK0301', 'P1', 3, 100, 300, 11, '01')"
}

# dates_typed_printed <title> <line in the range> <line of today>: the window <title> is open;
# 20250301 and 20250302 are typed where it put the cursor, 检索 (Alt+F) lists that range, and its
# print lists the line in the range and not today's.
dates_typed_printed() {
  gui_wait_window "$1"
  gui_type 20250301
  gui_type 20250302
  gui_screenshot typed
  gui_key alt+f
  sleep 0.5
  gui_titles | grep -qx "输入错误" && gui_fail "检索 refused a date: the keys did not make 2025-03-01 and 2025-03-02"
  gui_key alt+p
  gui_wait_window "预览"
  gui_key alt+p
  gui_wait_window "请选择打印到的文件名:"
  gui_type "x"
  gui_key Return
  gui_until 10 "no PDF x printed" test -s "$HOME/x.pdf"
  local printed
  printed=$(pdftotext -layout "$HOME/x.pdf" -)
  grep -q "$2" <<<"$printed" || gui_fail "the print lists no $2 of 2025-03-01: $printed"
  grep -q "$3" <<<"$printed" && gui_fail "the print lists $3 of today, outside the typed range: $printed"
  gui_pass
}

# Started with a home folder of its own, where the print's file goes.
start_with_typed_range_lines() {
  export HOME="$gui_folder/home"
  mkdir -p "$HOME"
  gui_start typed_range_lines
}

row_date_at_opening_daily_sales() {
  start_with_typed_range_lines
  gui_key alt+d $(printf 'Down %.0s' $(seq 9)) Return   # 销售管理 → 销售日报
  dates_typed_printed "销售日报" XS0301 XSTODAY
}

row_date_at_opening_sales_profit() {
  start_with_typed_range_lines
  gui_key alt+d $(printf 'Down %.0s' $(seq 12)) Return  # 销售管理 → 销售利润
  dates_typed_printed "销售利润报表" XS0301 XSTODAY
}

# The stock page's list item 其它入库查询 (the main window fills the screen).
row_date_at_opening_stock_in_query() {
  start_with_typed_range_lines
  click_at 97 327    # 库存管理
  click_at 259 481   # 其它入库查询
  dates_typed_printed "其它入库查询" RK0301 RK001
}
