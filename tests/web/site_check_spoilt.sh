#!/usr/bin/env bash
# The site check's control: the site copied into a folder of its own and
# spoilt in one way, which site_check.sh must then refuse (the test that runs
# this holds it to failing and saying why).
#
# site_check_spoilt.sh <site folder> <tidy> <mode|extra|size|script|loads|deferred|later|stylesheet|html>
set -euo pipefail

site=$1 tidy=$2 spoil=$3
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
chmod 755 "$copy"
cp -p "$site"/* "$copy/"
case $spoil in
mode) chmod 600 "$copy/scene.js" ;;
extra) : >"$copy/notes.txt" ;;
# Past the limit docs/web.md states, by padding a script with a comment.
size) head -c 400000 /dev/zero | tr '\0' ' ' | sed 's/^/\/\//' >>"$copy/scene.js" ;;
script) sed -i 's|</body>|<script>start()</script></body>|' "$copy/index.html" ;;
loads) sed -i 's|<script src="scene.js"|<script src="https://example.org/scene.js"|' "$copy/index.html" ;;
# A game's script that holds the page's parsing up, and one of the others
# the start-up no longer loads.
deferred) sed -i 's|<script src="game.js" defer blocking="render">|<script src="game.js">|' "$copy/index.html" ;;
later) sed -i 's|"watch.js"|"watch.js.old"|' "$copy/start.js" ;;
stylesheet) echo 'body { background: url(data:,); }' >>"$copy/page.css" ;;
html) sed -i 's|</main>||' "$copy/index.html" ;;
*) echo "no such spoil: $spoil"; exit 2 ;;
esac
cmp -s "$site/index.html" "$copy/index.html" && cmp -s "$site/page.css" "$copy/page.css" && cmp -s "$site/scene.js" "$copy/scene.js" &&
    cmp -s "$site/start.js" "$copy/start.js" &&
    [[ $spoil != mode && $spoil != extra ]] && { echo "the spoil $spoil changed nothing"; exit 2; }
bash "$(dirname "$0")/site_check.sh" "$copy" "$tidy"
