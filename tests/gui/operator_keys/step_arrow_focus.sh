# Steps of the rows "The arrow pressed keeps the focus": a document window's step disables its
# four arrows while it loads; the arrow pressed gets the focus back, so the keys typed next do
# not land in the header of the document just loaded.

# Two repair documents, each a line of a product the repair query lists.
two_repairs() {
  gui_sql "INSERT INTO yhda (orderno, unit, zjm) VALUES ('M1', '甲厂', 'jc');
           INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '配件');
           INSERT INTO spxx (spdm, spmc, xh, dw, orderno, yssj1, yssj2, zjm, spdl) VALUES
             ('PJ00001', '配件一', 'A1', '个', 'M1', 120, 95, 'pj1', '01');
           INSERT INTO ywdj (djhm, rq, jsr, lx, je, wb1, wb2, wb3) VALUES
             ('WX-261228001', date('now', '-2 day') || ' 00:00:00', '管理员', 43, 30, '张三', '甲厂', '客户送修'),
             ('WX-261229001', date('now', '-1 day') || ' 00:00:00', '管理员', 43, 0, '李四', '甲厂', '返厂维修');
           INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, cbdj, lx, ckdm, wb1, je1) VALUES
             ('WX-261228001', 'PJ00001', 1, 120, 1, 120, 0, 120, 95, 431, '01', 'SN1', 30);"
}

# Pixels from the windows' places as they open on a 1400×1050 screen: the repair query's first
# row, the view's "<".
REPAIR_QUERY_ROW1="225 192" REPAIR_VIEW_OLDER="458 2"

# double_click_at <x> <y>: a double-click at x, y from gui_window's place.
double_click_at() {
  local place
  place=$(xdotool getwindowgeometry "$gui_window" | awk '/Position/ { print $2 }')
  xdotool mousemove $(( ${place%,*} + $1 )) $(( ${place#*,} + $2 )) click --repeat 2 --delay 80 1
  sleep 0.4
}

row_step_arrow_keeps_focus() {
  gui_start two_repairs
  gui_key alt+e Down Return           # 维修管理 → 维修业务查询
  gui_wait_window 维修业务查询
  gui_key alt+f
  sleep 0.5
  double_click_at $REPAIR_QUERY_ROW1
  gui_wait_window 维修业务录入        # the view of the row's repair
  click_at $REPAIR_VIEW_OLDER         # "<": the newest repair (WX-261229001) loads
  gui_type 9                          # lands on the arrow: nothing is typed anywhere
  gui_key space                       # "<" again: the older repair, no question asked
  gui_key alt+s                       # nothing edited: nothing saved
  sleep 0.5
  gui_titles | grep -qx '保存数据？' && gui_fail "the step asked to save: a key reached the header"
  gui_expect_sql "SELECT group_concat(djhm, ',') FROM (SELECT djhm FROM ywdj ORDER BY djhm)" \
    "WX-261228001,WX-261229001"
  gui_pass
}
