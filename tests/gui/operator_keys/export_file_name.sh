# The export of the column-choice preview proposes no file name: the save dialog opens on the
# desktop's documents folder, or on the home folder where there is none, its name field empty,
# so the name typed there is the file's.

# export_typed <folder>: 往来单位信息 (F1) → 打印 → 数据导出; Enter pressed at once saves
# nothing (no name stands in the field), then "x" typed and Enter writes the workbook x in
# <folder>.
export_typed() {
  gui_start
  gui_key F1
  gui_wait_window "往来单位信息管理"
  gui_key alt+p
  gui_wait_window "预览"
  xdotool mousemove 325 96 click 1   # 数据导出 of the preview, which fills the screen
  gui_wait_window "请选择输出到文件名:"
  gui_screenshot dialog
  gui_key Return
  sleep 1
  gui_find_window "请选择输出到文件名:" >/dev/null \
    || gui_fail "Enter saved under a proposed name: $(cd "$HOME" && find . -type f | paste -sd ' ')"
  gui_type "x"
  gui_key Return
  gui_wait_gone "请选择输出到文件名:"
  compgen -G "$1/x.*" >/dev/null || gui_fail "no workbook x in $1; written: $(cd "$HOME" && find . -type f | paste -sd ' ')"
  gui_pass
}

row_export_name_home() {
  export HOME="$gui_folder/home"
  mkdir -p "$HOME"
  export_typed "$HOME"
}

row_export_name_documents() {
  export HOME="$gui_folder/home"
  mkdir -p "$HOME/Documents"
  export_typed "$HOME/Documents"
}
