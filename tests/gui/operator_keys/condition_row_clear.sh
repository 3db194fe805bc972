# Steps of the row "A condition row's X empties what is being typed there": the value still in
# the cell's editor goes with the rest of the row, and the Tab after it stores nothing.

row_condition_x_while_typing() {
  open_purchase_conditions
  gui_key Down Tab Tab                                  # row 1: the first field, then 输入值
  gui_type abc
  gui_settle
  click_at 446 15                                       # row 1's X
  gui_settle
  gui_key Tab
  gui_settle
  ! gui_titles | grep -qx 输入错误 || gui_fail "the Tab took the abc left in the cell"
  gui_screenshot cleared
  [ "$(darkest_in cleared 290 8 100 14)" -gt 150 ] || gui_fail "row 1's 输入值 still shows what was typed"
  gui_pass
}
