#!/usr/bin/env bash
# Starts the application twice on one data folder, as a person may from a launcher: the second
# copy, of either kind, is refused, says why and touches nothing of the first's. Once the first
# is killed, the next start goes ahead and clears the temporary files of broken-off writes.
# usage: one-copy-per-folder.sh APP_BINARY FLOW_FILE
set -euo pipefail
app=$1 flow=$2

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

home=$work/home
mkdir -p "$home/Documents"
# The window opens on SDL's headless driver, where no message box can show either: everything is
# said on stderr. No request reaches a service.
export ONDREL_HOME=$home SDL_VIDEODRIVER=dummy ONDREL_SERVICE_URL=http://127.0.0.1:9/
unset DISPLAY WAYLAND_DISPLAY

# Every copy's output, where a sanitizer's report fails the test.
show_logs() {
  for log in "$work"/*.log; do
    echo "--- $(basename "$log")"
    cat "$log"
  done
}

fail() {
  echo "FAILED: $*" >&2
  show_logs
  exit 1
}

# The temporary file of a write under way, or of one that a kill broke off.
plant() {
  echo '{"password": "secret"}' >"$home/UserDefaults.json.$1"
}

# Waits, as long as a slow start may take, until the copy `pid` has cleared the planted file.
wait_until_cleared() {
  local name=$1 pid=$2
  for _ in $(seq 1200); do
    [ -e "$home/UserDefaults.json.$name" ] || return 0
    kill -0 "$pid" 2>/dev/null || fail "the copy ended before it cleared the folder"
    sleep 0.1
  done
  fail "the copy did not clear UserDefaults.json.$name"
}

start_window() {
  "$app" >"$work/$1.log" 2>&1 &
  started+=("$!")
}

plant Ab3xZ9
start_window first
first=${started[-1]}
wait_until_cleared Ab3xZ9 "$first"

# The first copy is writing again.
plant Qw3xZ9
echo kept >"$home/Documents/kept"
for mode in window flow; do
  arguments=()
  if [ "$mode" = flow ]; then
    arguments=(--flow "$flow" --screenshots "$work")
  fi
  status=0
  "$app" "${arguments[@]}" >"$work/second-$mode.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "a second copy ($mode) ran"
  grep -q "already runs with this data folder" "$work/second-$mode.log" ||
    fail "a second copy ($mode) did not say why it ended"
  grep -qF "$home" "$work/second-$mode.log" || fail "a second copy ($mode) did not name the folder"
  [ -e "$home/UserDefaults.json.Qw3xZ9" ] ||
    fail "a second copy ($mode) removed the first copy's temporary file"
  [ -e "$home/Documents/kept" ] || fail "a second copy ($mode) cleared the documents"
done
kill -0 "$first" 2>/dev/null || fail "the first copy ended"

# A kill leaves the lock file behind, but not its lock.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
start_window after-kill
next=${started[-1]}
wait_until_cleared Qw3xZ9 "$next"
kill -TERM "$next"
status=0
wait "$next" || status=$?
[ "$status" -eq 0 ] || fail "the start after a killed copy ended with status $status"
show_logs
