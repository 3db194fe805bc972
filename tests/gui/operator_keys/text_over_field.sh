# Rows of "A text laid over a field": a press on 报价单's save stamp types into the remark
# beneath it. Sourced by operator_keys.sh; the products and the places come from
# selected_on_entry.sh.

# 报价单, from the window's place on a 1400×1050 screen: the right end of the save stamp, over
# the remark once the quotation is saved.
QUOTE_REMARK_UNDER_STAMP="600 75"

row_quote_remark_under_stamp() {
  gui_start selected_products
  gui_key alt+d Down Down Down Return
  gui_wait_window 报价单
  gui_click $QUOTE_CUSTOMER_ARROW     # the customer's list opens; Enter takes its first row
  gui_key Return
  gui_key alt+s                       # saved: the stamp shows over the remark
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window 报价单
  click_at $QUOTE_REMARK_UNDER_STAMP
  gui_type 急件送货上门
  gui_screenshot typed_under_stamp
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_expect_sql "SELECT wb10 FROM ywdj WHERE lx = 20" "急件送货上门"
  gui_pass
}
