# Rows of "The count of the quick-copy dialog": the dialog opens with the cursor in the count,
# its "1" selected, so the digits typed are the count asked for.

# Two suppliers, a second warehouse and a product of the first supplier.
transfer_partners_and_product() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '甲供应', 'jgy');
           INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二仓库');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno) VALUES ('P1', '手机一', 'X1', '台', 'K1');"
}

# 仓库调拨单 from 1 主仓库 to 二仓库, with one line of P1 whose quantity the cursor stands in.
transfer_with_one_line() {
  gui_start transfer_partners_and_product
  gui_key alt+t Return
  gui_wait_window 仓库调拨单
  click_at 454 114              # 调出仓库: its list opens on 主仓库
  gui_key Return
  click_at 454 138              # 调入仓库: 二仓库 below 主仓库
  gui_key Down Return
  click_at 56 248               # 增行
  click_at 206 302              # line 1's 商品代码
  gui_type P1
  gui_key Return
}

row_quick_copy_count_transfer() {
  transfer_with_one_line
  click_at 525 247              # 快速复制当前记录
  gui_wait_window 快速复制记录
  gui_type 2
  gui_key Return
  gui_wait_window 仓库调拨单
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT count(*) FROM ywdjmx WHERE lx = 3" "3"
  gui_pass
}
