#!/usr/bin/env bash
# The program starts on a new database and the first operator logs in with Enter, Enter.
source "$(dirname "$0")/gui_check.sh"

gui_start
gui_expect_sql "SELECT count(*) FROM password WHERE xm = '管理员'" 1
gui_pass
