# Rows of "A click between the rows of a condition dialog": a click into another row's field
# adapts the value cells to that row's field while the click is still on its way to the field.

# Pixels inside 查询条件 as it opens over 进货查询: row 1's and row 2's 字段名 and 输入值.
CONDITION_FIELD_1="148 35" CONDITION_FIELD_2="148 54"
CONDITION_VALUE_1="358 35" CONDITION_VALUE_2="358 54"

# 供应商 chosen in row 1 and another field in row 2, each from its opened list; then clicks into
# row 1's value and row 2's, each moving to a row whose field is chosen, the one way and the other.
row_condition_rows_clicked() {
  open_purchase_conditions
  gui_key alt+Down Down Down Return                     # row 1's 字段名: 供应商
  gui_click $CONDITION_FIELD_2
  gui_key alt+Down Down Return                          # row 2's 字段名
  gui_screenshot chosen
  gui_click $CONDITION_VALUE_1
  gui_click $CONDITION_VALUE_2
  gui_click $CONDITION_VALUE_1
  gui_screenshot clicked
  gui_until 5 "the program ended" gui_window_focused 查询条件
  gui_pass
}
