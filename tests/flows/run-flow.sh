#!/usr/bin/env bash
# Runs one flow file against a fresh stand-in service on free loopback ports, with a private
# data folder, and stops the service afterwards.
# usage: run-flow.sh SERVICE_BINARY APP_BINARY FLOW_FILE SCREENSHOT_DIR
#
# A flow that needs the service set up otherwise names the service's options in a comment line
# of its header (before "---"), for example to have the car levels refused once:
#   # service: --refuse PersonalOrder/GetVehcLevelList:1
set -euo pipefail
service=$1 app=$2 flow=$3 screenshots=$4
read -r -a service_options <<<"$(sed -n '/^---/q; s/^# service: //p' "$flow" | tr '\n' ' ')"

work=$(mktemp -d)
trap 'kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$service" --api-port 0 --web-port 0 --sms-code 123456 ${service_options[@]+"${service_options[@]}"} \
  >"$work/ports" 2>"$work/service.log" &
service_pid=$!
for _ in $(seq 100); do
  grep -q '^web-port=' "$work/ports" 2>/dev/null && break
  sleep 0.1
done
api_port=$(sed -n 's/^api-port=//p' "$work/ports")
if [ -z "$api_port" ]; then
  echo "the stand-in service did not start:" >&2
  cat "$work/service.log" >&2
  exit 1
fi

web_port=$(sed -n 's/^web-port=//p' "$work/ports")

status=0
ONDREL_HOME="$work/home" ONDREL_SERVICE_URL="http://127.0.0.1:$api_port/" \
  ONDREL_WEB_URL="http://127.0.0.1:$web_port/" \
  ONDREL_MAP_PACKAGES_URL="http://127.0.0.1:$web_port/map/packages/" \
  "$app" --flow "$flow" --screenshots "$screenshots" || status=$?

# The stand-in ends on SIGTERM as on ^C, through its exit: a sanitizer's report there comes into
# the flow's own output, where the test's fail expression finds it.
kill "$service_pid" 2>/dev/null || true
wait "$service_pid" 2>/dev/null || true
if grep -qE 'Sanitizer|runtime error: |heap-use-after-free' "$work/service.log"; then
  echo "the stand-in service's log:" >&2
  cat "$work/service.log" >&2
fi
exit "$status"
