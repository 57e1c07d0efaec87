#!/bin/sh
# Starts the one Wine server the Windows tests share, kept running until the
# last of them has ended, so that no test starts against a server that is
# just starting or just shutting down; then starts a first Windows program
# under it. A server that is still ending (after wineboot made the prefix, or
# after an earlier run) refuses a new one at once and without a word, so the
# start ends any server of the prefix and waits for it to be gone first. Whatever Wine says is printed, so a Wine that cannot start says
# why, and the tests that need it are not run. The server and the helpers
# Wine leaves running write to a file, not to this test's output, which
# CTest reads to its end.
#
# wine_start.sh <wineserver> <wine> <log>, with WINEPREFIX set.
set -u

log=$3
status=0
{ "$1" -k 2>/dev/null; "$1" -w && "$1" -p; } </dev/null >"$log" 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
    WINEDEBUG=err+all "$2" cmd /c exit 0 </dev/null >>"$log" 2>&1 || status=$?
fi
if [ "$status" -ne 0 ]; then
    echo "Wine did not start in $WINEPREFIX (status $status); it said:"
    cat "$log"
    exit 1
fi
echo "Wine runs, its server kept for the tests, in $WINEPREFIX"
