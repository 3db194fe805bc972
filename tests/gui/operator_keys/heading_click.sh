# Rows of "A heading click in an edited, sorted list": a click or double-click on a heading
# sorts; the text being typed is taken first, the record in hand stays current whatever row the
# sort gives it, and the next command acts on it. Sourced by operator_keys.sh.

# Three departments, three major categories and three regions, each list in its code's order. By name the
# departments sort 003, 002, 001 and the categories 03, 01, 02.
heading_rows() {
  gui_sql "INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a'), ('002', '财务部', 'a'), ('003', '办公室', 'a');
           INSERT INTO spdl (lbdm, lbmc, bz) VALUES ('01', '手机', ''), ('02', '配件', ''), ('03', '充值卡', '');
           INSERT INTO dqdm (dqdm, dqmc, bz) VALUES ('001', '华北', ''), ('002', '华东', ''), ('003', '华南', '');"
}

# Pixels inside the windows as they open on a 1400×1050 screen. 部门信息录入: the headings
# 部门代码 and 部门名称, 002's name. 商品类别设置: the heading 代码, 03's name. 基础信息设置: the
# tab 地区代码, and on its page the heading 代码 and 003's name.
DEPT_CODE_HEADING="79 73" DEPT_NAME_HEADING="159 73" DEPT_002_NAME="159 116"
CATEGORY_CODE_HEADING="36 60" CATEGORY_03_NAME="116 122"
REGION_TAB="206 28" REGION_CODE_HEADING="36 60" REGION_003_NAME="121 123"

heading_departments() {
  gui_start heading_rows
  gui_key alt+b Down Down Return
  gui_wait_window 部门信息录入
}

heading_categories() {
  gui_start heading_rows
  gui_key alt+b Down Down Down Return
  gui_wait_window 商品类别设置
}

heading_regions() {
  gui_start heading_rows
  gui_key alt+b Down Down Down Down Down Down Down Down Return
  gui_wait_window 基础信息设置
  gui_click $REGION_TAB
}

# ABC typed over 002's name, the cursor put there by a click; then the heading 部门名称.
heading_dept_abc_then_name_heading() {
  heading_departments
  gui_click $DEPT_002_NAME
  gui_key ctrl+a
  gui_type ABC
  gui_click $DEPT_NAME_HEADING
  gui_screenshot sorted
}

# 删除 by Alt+D, its question (titled $1) answered Yes by Enter.
heading_delete() {
  gui_key alt+d
  gui_wait_window "$1"
  gui_key Return
}

# The saved message closed by Enter.
heading_told_saved() {
  gui_wait_window 请注意:
  gui_key Return
}

# 部门信息录入's 删除, then 保存 by Alt+S.
heading_dept_delete_and_save() {
  heading_delete 信息录入
  gui_wait_window 部门信息录入
  gui_key alt+s
  heading_told_saved
}

# 商品类别设置's 删除 saves at once.
heading_category_delete_saved() {
  heading_delete 基础信息录入
  heading_told_saved
}

row_heading_dept_typed_saved() {
  heading_dept_abc_then_name_heading
  gui_key alt+s
  heading_told_saved
  gui_expect_sql "SELECT bmdm || '/' || bmmc FROM bmxx ORDER BY bmdm" $'001/销售部\n002/ABC\n003/办公室'
  gui_pass
}

row_heading_dept_typed_asked() {
  heading_dept_abc_then_name_heading
  gui_key alt+w
  gui_wait_window 提示:
  gui_key Return
  gui_wait_gone 部门信息录入
  gui_expect_sql "SELECT bmdm || '/' || bmmc FROM bmxx ORDER BY bmdm" $'001/销售部\n002/ABC\n003/办公室'
  gui_pass
}

row_heading_dept_typed_delete() {
  heading_dept_abc_then_name_heading
  heading_dept_delete_and_save
  gui_expect_sql "SELECT bmdm FROM bmxx ORDER BY bmdm" $'001\n003'
  gui_pass
}

row_heading_dept_code_delete() {
  heading_departments
  gui_click $DEPT_002_NAME
  gui_click $DEPT_CODE_HEADING
  heading_dept_delete_and_save
  gui_expect_sql "SELECT bmdm FROM bmxx ORDER BY bmdm" $'001\n003'
  gui_pass
}

row_heading_dept_double_click_delete() {
  heading_departments
  gui_click $DEPT_002_NAME
  gui_double_click $DEPT_NAME_HEADING
  heading_dept_delete_and_save
  gui_expect_sql "SELECT bmdm FROM bmxx ORDER BY bmdm" $'001\n003'
  gui_pass
}

row_heading_dept_save_focus() {
  heading_departments
  gui_click $DEPT_002_NAME
  gui_key alt+s                 # nothing to save: told, and 保存 keeps the focus
  heading_told_saved
  gui_wait_window 部门信息录入
  gui_click $DEPT_CODE_HEADING
  heading_dept_delete_and_save
  gui_expect_sql "SELECT bmdm FROM bmxx ORDER BY bmdm" $'001\n003'
  gui_pass
}

row_heading_category_delete() {
  heading_categories
  gui_click $CATEGORY_03_NAME
  gui_click $CATEGORY_CODE_HEADING
  heading_category_delete_saved
  gui_expect_sql "SELECT lbdm FROM spdl ORDER BY lbdm" $'01\n02'
  gui_pass
}

row_heading_category_save_focus() {
  heading_categories
  gui_click $CATEGORY_03_NAME
  gui_key alt+s                 # nothing to save: told, and 保存 keeps the focus
  heading_told_saved
  gui_wait_window 商品类别设置
  gui_click $CATEGORY_CODE_HEADING
  heading_category_delete_saved
  gui_expect_sql "SELECT lbdm FROM spdl ORDER BY lbdm" $'01\n02'
  gui_pass
}

row_heading_region_code_delete() {
  heading_regions
  gui_click $REGION_003_NAME
  gui_click $REGION_CODE_HEADING
  heading_delete 基础信息录入
  gui_wait_window 基础信息设置
  gui_key alt+s
  heading_told_saved
  gui_expect_sql "SELECT dqdm FROM dqdm ORDER BY dqdm" $'001\n002'
  gui_pass
}
