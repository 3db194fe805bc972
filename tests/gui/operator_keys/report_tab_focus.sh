# Steps of the row "A click on a report window's tab takes the focus": the keys typed after it
# reach no field, so the date field that had the cursor keeps its date.

row_report_tab_takes_focus() {
  gui_start
  gui_key alt+g Down Down Down Down Down Down Return   # 资金管理 → 客户对帐单
  gui_wait_window 客户对帐单
  click_at 83 64                                        # the tab 客户对帐明细单
  gui_settle
  gui_type 5
  gui_settle
  click_at 52 100                                       # 检索
  gui_settle
  sleep 1
  gui_settle
  ! gui_titles | grep -qx 输入错误 || gui_fail "the 5 went into 起始日, which then refused its text"
  gui_titles | grep -qx 客户对帐单 || gui_fail "客户对帐单 is gone"
  gui_pass
}
