# 商品信息 → 增加: the next product after a save, the wheel turned over its 商品类别 drop-down
# (the form scrolls, the product saved before comes into sight), then 保存: the product typed
# is checked and completed, whichever product the scrolling brought under the pointer.
# Sourced by operator_keys.sh.

wheel_categories() {
  gui_sql "INSERT INTO spdl (lbdm, lbmc, bz) VALUES ('01', '手机', ''), ('02', '配件', '');
           INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '直板'), ('02', '001', '耳机');
           INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '摩托工厂', 'MOTO')"
}

# Places in 增加记录, in pixels from its top left.
wheel_category="200 56"
wheel_category_arrow="254 56"
wheel_name="330 105"
wheel_code_text="94 27 40 12"     # the left end of 商品代码, where a code typed shows

# The list opened, 增加, B200 of 手机 saved; the next product has the cursor in 商品代码.
wheel_first_product_saved() {
  gui_start wheel_categories
  gui_key alt+b Down Down Down Down Return   # 基础信息 → 商品信息
  gui_wait_window "商品信息管理"
  gui_key alt+n
  gui_wait_window "增加记录"
  gui_type "B200"
  gui_click $wheel_category_arrow
  gui_key Return                              # 手机
  gui_click $wheel_name
  gui_type "测试一"
  gui_key alt+s
  gui_until 10 "no box after the first 保存" gui_find_window "提示框"
  gui_key Return
  gui_wait_window "增加记录"
}

# <code> typed into the next product (none: left empty), Tab, its name, Tab, the wheel over its
# category up twice and down three times, 保存; the box it shows is left open.
wheel_then_save() {
  [ -n "$1" ] && gui_type "$1"
  gui_key Tab
  gui_click $wheel_name
  gui_type "测试三"
  gui_key Tab
  for button in 4 4 5 5 5; do gui_click $wheel_category $button; done
  gui_screenshot wheeled
  gui_key alt+s
  gui_until 10 "no box after 保存" gui_find_window "提示框"
  gui_screenshot told
}

row_product_wheel_maker() {
  wheel_first_product_saved
  wheel_then_save "G700"
  gui_key Return
  gui_expect_sql "SELECT spdm || '/' || orderno FROM spxx ORDER BY spdm" $'B200/zzsys\nG700/zzsys'
  gui_pass
}

row_product_wheel_empty_code() {
  wheel_first_product_saved
  wheel_then_save ""
  gui_key Return
  gui_wait_window "增加记录"
  gui_expect_sql "SELECT group_concat(spdm, ',') FROM spxx" "B200"
  # The refusal gave the cursor back to 商品代码 of the product refused, scrolled into sight:
  # what is typed now shows there.
  gui_type "K7"
  gui_screenshot code_typed
  [ "$(darkest_in code_typed $wheel_code_text)" -lt 100 ] || gui_fail "K7 does not show in 商品代码"
  gui_key Tab alt+s
  gui_until 10 "no box after the second 保存" gui_find_window "提示框"
  gui_key Return
  gui_expect_sql "SELECT spdm || '/' || orderno FROM spxx ORDER BY spdm" $'B200/zzsys\nK7/zzsys'
  gui_pass
}
