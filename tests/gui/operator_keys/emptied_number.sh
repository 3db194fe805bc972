# Steps of the rows "An emptied number is refused": a quantity whose text is deleted and left
# with Tab gets the value it held back, and the save stores that value.

# Back into the quantity just left (Shift+Tab), its text selected and deleted, and out with Tab.
emptied_number_delete_and_leave() {
  gui_key shift+Tab
  gui_key ctrl+a BackSpace
  gui_screenshot emptied
  gui_key Tab
  gui_screenshot left
}

row_empty_purchase_qty_masked() {
  open_purchase_line
  gui_type P3
  gui_key Tab          # the product's rule puts the cursor in 数量
  gui_type 5
  gui_key Tab
  emptied_number_delete_and_leave
  minus_save
  gui_expect_sql "SELECT spdm || '/' || printf('%g', sl) FROM ywdjmx" "P3/5"
  gui_pass
}

row_empty_opening_stock_qty_unmasked() {
  opening_stock_line
  gui_type 3
  gui_key Tab
  emptied_number_delete_and_leave
  opening_stock_saved "P3/3"
  gui_pass
}
