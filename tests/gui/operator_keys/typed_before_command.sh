# Rows of "A command takes the text being typed first": 单据修改 and 查单据 with text typed into
# 备注 and left there ask whether to save it, and 是 stores it; 否 goes on without it.
# Sourced by operator_keys.sh.

# The supplier G1, for a stored price adjustment TC20261230001 of it.
typed_stored_adjustment() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx');
           INSERT INTO ywdj (djhm, rq, orderno, ckdm, lx, jsr) VALUES ('TC20261230001', '2026-12-30 00:00:00', 'G1', '01', 444, '管理员')"
}

# Pixels inside 进货调价 as it opens on a 1400×1050 screen: the step <, 单据修改, the header's 备注.
ADJUSTMENT_OLDER_X=455 ADJUSTMENT_OLDER_Y=21 ADJUSTMENT_REOPEN_X=623 ADJUSTMENT_REOPEN_Y=20
ADJUSTMENT_NOTE_X=166 ADJUSTMENT_NOTE_Y=156

# 进货调价 on the stored adjustment, NOTE1 typed into 备注 and 单据修改 clicked: its question shows.
typed_adjustment_reopened() {
  gui_start typed_stored_adjustment
  gui_key alt+c Down Down Down Return
  gui_wait_window 进货调价 20
  gui_click "$ADJUSTMENT_OLDER_X" "$ADJUSTMENT_OLDER_Y"
  sleep 0.5
  gui_click "$ADJUSTMENT_NOTE_X" "$ADJUSTMENT_NOTE_Y"
  gui_type NOTE1
  gui_click "$ADJUSTMENT_REOPEN_X" "$ADJUSTMENT_REOPEN_Y"
  gui_wait_window 提示 5            # 当前记录已修改,是否保存?
  gui_screenshot asked
}

row_reopen_adjustment_typed_yes() {
  typed_adjustment_reopened
  gui_key Return                    # 是
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window 进货调价单选择
  gui_expect_sql "SELECT ifnull(bz, 'null') FROM ywdj WHERE djhm = 'TC20261230001'" "NOTE1"
  gui_pass
}

row_reopen_adjustment_typed_no() {
  typed_adjustment_reopened
  gui_key Tab Return                # 否
  gui_wait_window 进货调价单选择
  gui_expect_sql "SELECT ifnull(bz, 'null') FROM ywdj WHERE djhm = 'TC20261230001'" "null"
  gui_pass
}

# 单据修改 in 原料领用's command row (its 备注 and entry as look_up_after_typing.sh has them).
ISSUE_REOPEN_X=623 ISSUE_REOPEN_Y=20

row_reopen_issue_typed_no() {
  issue_note_typed
  gui_click "$ISSUE_REOPEN_X" "$ISSUE_REOPEN_Y"
  gui_wait_window 提示 5            # 当前记录已修改,是否保存?
  gui_key Tab Return                # 否
  gui_wait_window 原料领用单选择
  gui_pass
}

# Pixels inside 成品拆分 and 成品组装 as they open: the stock page's link and the two entries, the
# header's 仓库, 备注 and 查单据, 单据修改 in the command row.
ASSEMBLY_STOCK_PAGE_X=97 ASSEMBLY_STOCK_PAGE_Y=346 ASSEMBLY_ENTRY_X=245
ASSEMBLY_SPLIT_Y=626 ASSEMBLY_ASSEMBLY_Y=647
ASSEMBLY_WAREHOUSE_X=167 ASSEMBLY_WAREHOUSE_Y=105 ASSEMBLY_NOTE_X=164 ASSEMBLY_NOTE_Y=130
ASSEMBLY_LOOK_UP_X=271 ASSEMBLY_LOOK_UP_Y=78 ASSEMBLY_REOPEN_X=623 ASSEMBLY_REOPEN_Y=20

# The window of the stock page's entry at <y> titled <title>: a document stored with its
# warehouse, then <text> typed into its 备注 and <button> (查单据 or 单据修改) at <x y> clicked:
# its question shows.
typed_assembly_command() {
  local title=$1 entry_y=$2 text=$3 x=$4 y=$5
  gui_start
  gui_click "$ASSEMBLY_STOCK_PAGE_X" "$ASSEMBLY_STOCK_PAGE_Y"
  gui_click "$ASSEMBLY_ENTRY_X" "$entry_y"
  gui_wait_window "$title" 20
  gui_click "$ASSEMBLY_WAREHOUSE_X" "$ASSEMBLY_WAREHOUSE_Y"
  gui_key Return
  gui_key alt+s
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window "$title"
  gui_expect_sql "SELECT count(*) FROM ywdj WHERE bz IS NULL" "1"
  gui_click "$ASSEMBLY_NOTE_X" "$ASSEMBLY_NOTE_Y"
  gui_type "$text"
  gui_click "$x" "$y"
  gui_wait_window 提示 5            # 当前记录已修改,是否保存?
  gui_screenshot asked
}

# 是 to the question: the typed text is stored with the document before the pick list opens.
typed_assembly_saved() {
  local text=$1 pick_list=$2
  gui_key Return
  gui_wait_window 请注意:
  gui_key Return
  gui_wait_window "$pick_list"
  gui_expect_sql "SELECT count(*) FROM ywdj WHERE bz = '$text'" "1"
  gui_pass
}

# 否 to the question: the pick list opens and nothing is stored.
typed_assembly_dropped() {
  local text=$1 pick_list=$2
  gui_key Tab Return
  gui_wait_window "$pick_list"
  gui_expect_sql "SELECT count(*) FROM ywdj WHERE bz = '$text'" "0"
  gui_pass
}

row_look_up_split_typed_no() {
  typed_assembly_command 成品拆分 "$ASSEMBLY_SPLIT_Y" XYZ "$ASSEMBLY_LOOK_UP_X" "$ASSEMBLY_LOOK_UP_Y"
  typed_assembly_dropped XYZ 成品拆分单选择
}

row_reopen_split_typed_yes() {
  typed_assembly_command 成品拆分 "$ASSEMBLY_SPLIT_Y" QQ "$ASSEMBLY_REOPEN_X" "$ASSEMBLY_REOPEN_Y"
  typed_assembly_saved QQ 成品拆分单选择
}

row_look_up_assembly_typed_yes() {
  typed_assembly_command 成品组装 "$ASSEMBLY_ASSEMBLY_Y" XYZ "$ASSEMBLY_LOOK_UP_X" "$ASSEMBLY_LOOK_UP_Y"
  typed_assembly_saved XYZ 成品组装单选择
}

row_reopen_assembly_typed_no() {
  typed_assembly_command 成品组装 "$ASSEMBLY_ASSEMBLY_Y" QQ "$ASSEMBLY_REOPEN_X" "$ASSEMBLY_REOPEN_Y"
  typed_assembly_dropped QQ 成品组装单选择
}
