# Rows of "A delete with the cursor in 备注, text typed": the delete gives the new document with
# no box but its own 删除成功!, and the keys typed next reach its header, not a line added
# behind it. Sourced by operator_keys.sh.

# <text> typed into 备注 at <x y>, 删除 by Alt+D and its question answered 是 by Enter: fails
# unless 删除成功! is the one box after it. Then Q9 typed tells nothing and reaches the new
# document's header: 增加 asks whether to save it (answered 否).
typed_note_deleted() {
  local x=$1 y=$2 text=$3 title=$4 what=$5
  gui_click "$x" "$y"
  gui_type "$text"
  reopen_delete 1 "$what" "$title"   # 删除成功! alone
  gui_type Q9
  sleep 1
  gui_titles | grep -qx 提示 && gui_fail "$what: a box 提示 once Q9 was typed into the new document"
  gui_screenshot "typed_after_$text"
  gui_expect_sql "SELECT count(*) FROM ywdj" "0"
  gui_key alt+n
  gui_wait_window 提示 5             # 当前记录已修改,是否保存?
  gui_key Tab space
  gui_wait_window "$title"
}

# 入库单 as it opens on a 1400×1050 screen: 部门, 增行 and the header's 备注.
STOCK_IN_DEPARTMENT_X=197 STOCK_IN_DEPARTMENT_Y=109 STOCK_IN_ADD_LINE_X=58 STOCK_IN_ADD_LINE_Y=269
STOCK_IN_NOTE_X=312 STOCK_IN_NOTE_Y=162

# 入库单 with 部门 chosen and a line of 3 P3.
stock_in_typed() {
  gui_click "$STOCK_IN_DEPARTMENT_X" "$STOCK_IN_DEPARTMENT_Y"
  gui_key Return
  gui_click "$STOCK_IN_ADD_LINE_X" "$STOCK_IN_ADD_LINE_Y"
  gui_type P3
  gui_key Tab
  gui_type 3
  gui_key Tab
}

row_delete_stock_in_typed_note() {
  minus_open_stock_page
  gui_click 604 212    # 其它入库
  gui_wait_window 入库单 20
  # Stored.
  stock_in_typed
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window 入库单
  gui_expect_sql "SELECT count(*) FROM ywdj" "1"
  typed_note_deleted "$STOCK_IN_NOTE_X" "$STOCK_IN_NOTE_Y" q 入库单 "a stored stock-in"
  # Never saved.
  stock_in_typed
  typed_note_deleted "$STOCK_IN_NOTE_X" "$STOCK_IN_NOTE_Y" w 入库单 "a stock-in never saved"
  gui_pass
}

# 进货退货 as it opens: 供应商名称, 增行, line 1's 商品代码 and the header's 备注.
RETURN_SUPPLIER_X=290 RETURN_SUPPLIER_Y=97 RETURN_ADD_LINE_X=58 RETURN_ADD_LINE_Y=273
RETURN_CODE_X=246 RETURN_CODE_Y=322 RETURN_NOTE_X=166 RETURN_NOTE_Y=175

row_delete_purchase_return_typed_note() {
  gui_start keys_supplier_and_accessory
  gui_key alt+c Down Down Return
  gui_wait_window 进货退货
  # Never saved, as the window opens: nothing but the note typed.
  typed_note_deleted "$RETURN_NOTE_X" "$RETURN_NOTE_Y" w 进货退货 "a return never saved"
  # Stored: the supplier and a line of P1.
  gui_click "$RETURN_SUPPLIER_X" "$RETURN_SUPPLIER_Y"
  gui_type 华强电讯
  gui_key Return Tab
  gui_click "$RETURN_ADD_LINE_X" "$RETURN_ADD_LINE_Y"
  gui_click "$RETURN_CODE_X" "$RETURN_CODE_Y"
  gui_type P1
  gui_key Tab
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window 进货退货
  gui_expect_sql "SELECT count(*) FROM ywdj" "1"
  typed_note_deleted "$RETURN_NOTE_X" "$RETURN_NOTE_Y" q 进货退货 "a stored return"
  gui_pass
}
