#!/bin/sh
# Runs a test program with a compositing manager (picom) on the X server of $DISPLAY, as on a
# desktop that composes translucent windows over what lies below them. The test waits until the
# manager has taken the screen (KtTestCompositing.h); its exit code is the program's.
log="${KT_TEST_HOME:-${TMPDIR:-/tmp}}/picom.log"
# No configuration file: no shadows, no fading, nothing that changes a window's own pixels.
picom --backend xrender --config /dev/null >"$log" 2>&1 &
compositor=$!
"$@"
status=$?
kill "$compositor" 2>/dev/null
wait "$compositor" 2>/dev/null
exit $status
