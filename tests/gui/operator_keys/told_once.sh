# A text refused when the cursor leaves its field is told once: the command pressed next by its
# access key takes the field's value back without telling the refusal again.

# Whether a box telling a refused text ("输入错误") shows.
told_shows() { gui_titles | grep -qx "输入错误"; }

# told_once <window> <command key>: the refused text "20241345" has been typed into the field
# with the cursor; Tab tells it, Enter closes the box, and <command key> must not tell it again.
told_once() {
  gui_type "20241345"
  gui_key Tab
  gui_until 60 "the refused date is not told" told_shows
  gui_key Return
  gui_wait_window "$1"
  gui_key "$2"
  sleep 1.5
  gui_screenshot after_command
  ! told_shows || gui_fail "the command told the refused date again"
}

# 增加记录 of 仓库数量调整: 单据号码 has the cursor; Tab goes on to 日期 with its text selected.
adjustment_record_date() {
  gui_start
  gui_key alt+t Down Return
  gui_wait_window "仓库数量调整"
  gui_key alt+n
  gui_wait_window "增加记录"
  gui_key Tab
}

row_told_once_adjustment_record() {
  adjustment_record_date
  told_once "增加记录" alt+c
  gui_pass
}

row_told_once_sale() {
  gui_start
  gui_key F3
  gui_wait_window "销售单"
  click_at 460 65   # 日期
  gui_key ctrl+a
  told_once "销售单" alt+s
  gui_expect_sql "SELECT count(*) FROM ywdj" "0"
  gui_pass
}

row_told_once_purchase() {
  gui_start
  gui_key F2
  gui_wait_window "进货单"
  click_at 455 65   # 日期
  gui_key ctrl+a
  told_once "进货单" alt+p
  gui_pass
}

# told_again <window> <command key> <mend keys...>: as told_once, but the text is mended back to
# the same refused text by the keys given (xdotool names, or "type:<text>") before the command,
# which must tell it again.
told_again() {
  local window=$1 command=$2
  shift 2
  gui_type "20241345"
  gui_key Tab
  gui_until 60 "the refused date is not told" told_shows
  gui_key Return
  gui_wait_window "$window"
  for step in "$@"; do
    case $step in
      type:*) gui_type "${step#type:}" ;;
      *) gui_key "$step" ;;
    esac
  done
  gui_screenshot mended
  gui_key "$command"
  gui_until 60 "the mended text is not told again by the command" told_shows
  gui_screenshot told_again
}

row_told_again_typed_over() {
  adjustment_record_date
  told_again "增加记录" alt+c BackSpace type:20241345
  gui_pass
}

row_told_again_deleted_and_pasted() {
  adjustment_record_date
  told_again "增加记录" alt+c ctrl+a ctrl+c Delete ctrl+v
  gui_pass
}
