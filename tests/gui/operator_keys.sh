#!/usr/bin/env bash
# Runs one row of operator_keys.table: operator_keys.sh <id>. With --check, reads the table
# against the steps (every row has its function row_<id>, every function its row) and exits.
set -euo pipefail
here=$(dirname "$0")
table=$here/operator_keys.table

table_ids() { { grep -v '^[[:space:]]*\(#\|$\)' "$table" || true; } | cut -d'|' -f1 | tr -d ' '; }
step_ids() {
  { grep -ho '^row_[A-Za-z0-9_]*()' "$here"/operator_keys/*.sh 2>/dev/null || true; } | sed 's/^row_//; s/()$//'
}

if [ "${1:-}" = "--check" ]; then
  fault=0
  dups=$(table_ids | sort | uniq -d)
  [ -z "$dups" ] || { echo "rows listed twice: $dups"; fault=1; }
  for id in $(table_ids); do
    step_ids | grep -qx "$id" || { echo "row $id has no function row_$id"; fault=1; }
  done
  for id in $(step_ids); do
    table_ids | grep -qx "$id" || { echo "function row_$id has no row in the table"; fault=1; }
  done
  [ "$fault" = 0 ] && echo "$(table_ids | wc -l) rows, each with its steps"
  exit "$fault"
fi

id=${1:?usage: operator_keys.sh <id> | --check}
row=$(grep -v '^[[:space:]]*#' "$table" | awk -F'|' -v id="$id" '{ f=$1; gsub(/ /, "", f) } f == id')
[ -n "$row" ] || { echo "no row $id in $table" >&2; exit 1; }
echo "row: $row"

source "$here/gui_check.sh"
for steps in "$here"/operator_keys/*.sh; do
  # shellcheck source=/dev/null
  source "$steps"
done
declare -F "row_$id" >/dev/null || gui_fail "no function row_$id"
"row_$id"
