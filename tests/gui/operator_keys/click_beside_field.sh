# Steps of the rows "A click beside the field with the cursor": a click on a label of the form
# moves no cursor, so the field keeps its text selected and the keys typed next replace it.

receipt_partner_and_account() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电讯', 'hqdx');
           INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金');"
}

# The label 收款金额 of 收款单录入's 增加记录, from the dialog's place.
RECEIPT_AMOUNT_LABEL="54 85"

row_receipt_label_click_keeps_selection() {
  gui_start receipt_partner_and_account
  gui_key alt+g Return                # 资金管理 → 收款单录入
  gui_wait_window 收款单录入
  gui_key alt+n
  gui_wait_window 增加记录            # the cursor in 单据号码, the proposed number selected
  click_at $RECEIPT_AMOUNT_LABEL
  gui_type Ayg
  gui_screenshot typed
  gui_key Tab Tab Down                # 客户名称 takes 华强电讯
  gui_key Tab Tab Tab Down            # 收款帐户 takes 现金
  gui_key Tab
  gui_type 50
  gui_key alt+s
  gui_wait_window 提示框
  gui_key Return
  gui_expect_sql "SELECT xjdjhm || '/' || orderno || '/' || printf('%.2f', skje) FROM xjdj" "Ayg/K1/50.00"
  gui_pass
}
