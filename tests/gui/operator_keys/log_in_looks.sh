# Rows of "The log-in's name list is drawn in its own colour": the closed list, which has no
# border, shows its face flat in the blue the password box beside it shows, with no outline and
# no shading. Sourced by operator_keys.sh.

# Points inside the log-in window as it opens: the name list's left edge, the middle of its top
# edge and its middle, clear of the name shown at its left and of the arrow at its right end.
LOGIN_LIST_POINTS=("299 104" "450 93" "450 104")

log_in_list_face() {
  gui_screenshot log_in
  local point shown
  for point in "${LOGIN_LIST_POINTS[@]}"; do
    shown=$(pixel_at log_in $point)
    [ "$shown" = "#A6CAF0" ] || gui_fail "the name list is drawn $shown at $point, not its own blue"
  done
}

row_log_in_list_flat() {
  gui_start log_in_list_face
  gui_pass
}
