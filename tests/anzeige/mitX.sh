#!/usr/bin/env bash
# Runs one test program on a private X server with a window manager, as a user meets the
# windows: Xvfb on the first free display from a random start, openbox on it. The screen is
# 1024 x 768 unless VELMORA_SCHIRM names another size ("1280x1024").
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox missing: skipped" >&2
  exit 77
fi
schirm="${VELMORA_SCHIRM:-1024x768}"
case "$schirm" in
  [0-9]*x[0-9]*) ;;
  *) echo "VELMORA_SCHIRM=$schirm is no size such as 1280x1024" >&2; exit 1 ;;
esac
for versuch in $(seq 1 40); do
  nr=$(( 200 + (RANDOM % 400) ))
  [ -e "/tmp/.X${nr}-lock" ] || [ -e "/tmp/.X11-unix/X${nr}" ] && continue
  Xvfb ":${nr}" -screen 0 "${schirm}x24" -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X${nr}" ] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$xpid" 2>/dev/null && [ -e "/tmp/.X11-unix/X${nr}" ]; then
    break
  fi
  wait "$xpid" 2>/dev/null
  xpid=""
done
if [ -z "${xpid:-}" ]; then
  echo "no X server could be started" >&2
  exit 1
fi
export DISPLAY=":${nr}"
# The window manager is up once it has claimed the screen. On a busy machine that can take a
# while, and an openbox that ended before claiming it is started once more: without a window
# manager no window gets the focus back after a box, and the tests would fail for that alone.
wmpid=""
for start in 1 2; do
  openbox >/dev/null 2>&1 &
  wmpid=$!
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
    kill -0 "$wmpid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$wmpid" 2>/dev/null
  wait "$wmpid" 2>/dev/null
  wmpid=""
done
if [ -z "$wmpid" ]; then
  echo "openbox did not take the display :${nr}" >&2
  kill "$xpid" 2>/dev/null
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
rc=$?
kill "$wmpid" 2>/dev/null
kill "$xpid" 2>/dev/null
wait 2>/dev/null
exit $rc
