# Steps of the rows "The field a window's opening or 增加 puts the cursor in": the list that
# takes the focus shows the field's text selected, so the number typed first replaces the
# proposed one instead of being added to it.

# 仓库数量调整's product with a stock of 12 in 主仓库.
adjusted_product() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm) VALUES
             ('PJ00001', '配件一', 'A1', '个', 'M1', 120, 95, 'pj1');
           INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'PJ00001', 12, 80);"
}

# 仓库数量调整's 增加记录, opened from the menu with the product above in stock: the cursor in
# 单据号码, the proposed number shown.
open_adjustment_entry() {
  gui_start adjusted_product
  gui_key alt+t Down Return           # 库存管理 → 库存盘点: 仓库数量调整
  gui_wait_window 仓库数量调整
  gui_key alt+n
  gui_wait_window 增加记录
}

# From 日期 of 增加记录: 主仓库, PJ00001 and 10 counted, saved by 确定 and its box closed.
adjust_to_ten_from_date() {
  gui_key Tab Down                    # 仓库名称 takes 主仓库
  gui_key Tab
  gui_type PJ00001
  gui_key Tab                         # the stock look-up moves on to 调整后数量
  gui_type 10
  gui_key alt+c
  gui_wait_window 提示框
  gui_key Return
  gui_wait_gone 增加记录
}

row_opened_adjustment_number_typed() {
  open_adjustment_entry
  gui_type KCTZ77
  gui_key Tab                         # 日期
  adjust_to_ten_from_date
  gui_expect_sql "SELECT djhm || '/' || printf('%g', yssl) FROM kctz" "KCTZ77/-2"
  gui_pass
}

row_opened_quote_number_typed() {
  gui_start selected_products
  gui_key alt+d Down Down Down Return
  gui_wait_window 报价单
  gui_key alt+n                       # a new quotation: the header takes the cursor in 单据号码
  gui_type BJ77
  gui_click $QUOTE_CUSTOMER_ARROW     # the customer's list opens; Enter takes its first row
  gui_key Return
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT djhm FROM ywdj WHERE lx = 20" "BJ77"
  gui_pass
}

# The place on the screen of the picture of 销售换机 on the sales page, as the main window opens
# on a 1400×1050 screen: the window opens over it, its header beside its fields.
EXCHANGE_PICTURE_X=466 EXCHANGE_PICTURE_Y=408

# 销售换机 opened five times by a double-click on its picture, its second press once the window
# shows: the press lands on the window's header beside its fields, which gives the cursor to
# 单据号码, and 55 is typed at once, with no pause; once the program is idle the run's own digit,
# and 保存. Each exchange is stored under 55 and that digit, not under the proposed number with
# them after it, nor without them.
row_opened_exchange_number_typed_at_once() {
  gui_start
  local run
  for run in 1 2 3 4 5; do
    xdotool mousemove "$EXCHANGE_PICTURE_X" "$EXCHANGE_PICTURE_Y" click 1
    gui_until 60 "no window 销售换机 with the focus" gui_window_focused 销售换机
    xdotool click 1 key --clearmodifiers 5 5
    gui_settle
    gui_screenshot "typed_$run"
    gui_type "$run"
    gui_key alt+s
    gui_wait_window 请注意:
    gui_key Return
    gui_wait_window 销售换机
    gui_key alt+w
    gui_wait_gone 销售换机
  done
  gui_expect_sql "SELECT group_concat(djhm, ',') FROM (SELECT djhm FROM ywdj WHERE lx = 45 ORDER BY djhm)" \
    "551,552,553,554,555"
  gui_pass
}
