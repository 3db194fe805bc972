# Without a printer the preview's 打印 asks for the PDF file to print to; proposing no folder,
# that dialog opens where the export's opens (export_file_name.sh): the desktop's documents
# folder, or the home folder where there is none, never the working folder of the database.

# print_typed <folder>: 进货日报 (采购管理, Alt+C) → 打印 → 预览 → 打印; "x" typed and Enter
# writes the PDF x in <folder>, and nothing in the working folder.
print_typed() {
  gui_start
  gui_key alt+c
  gui_key Down Down Down Down Down Down Down Down Down Down Return
  gui_wait_window "进货日报"
  gui_key alt+p
  gui_wait_window "预览"
  gui_key alt+p
  gui_wait_window "请选择打印到的文件名:"
  gui_screenshot dialog
  gui_type "x"
  gui_key Return
  gui_wait_gone "请选择打印到的文件名:"
  gui_until 60 "no PDF x in $1; written: $(cd "$gui_folder" && find . -name '*.pdf' | paste -sd ' ')" \
    test -s "$1/x.pdf"
  [ -e "$gui_folder/x.pdf" ] && gui_fail "the PDF went into the working folder too"
  gui_pass
}

row_print_file_home() {
  export HOME="$gui_folder/home"
  mkdir -p "$HOME"
  print_typed "$HOME"
}

row_print_file_documents() {
  export HOME="$gui_folder/home"
  mkdir -p "$HOME/Documents"
  print_typed "$HOME/Documents"
}
