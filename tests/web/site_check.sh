#!/usr/bin/env bash
# Checks the web release's folder as it is handed out: the page, its
# stylesheet and scripts and the program, and nothing else, with the modes a
# web server needs whatever the builder's umask, within the size docs/web.md
# states, and that limit no more than a tenth above the site's size, so that
# the page grows only by a decision recorded there, the program's module in
# at most 64,000 bytes; a page that is valid HTML, holds no script or style
# of its own, and loads each of the site's other files, in order, and
# nothing else: the game's scripts, deferred, in its head, and the first
# frame waiting for them alone, so that the game is playable in it, its
# start being in the markup; the page's others named by start.js, which
# loads them once that frame is drawn.
#
# site_check.sh <site folder> <tidy>
set -euo pipefail

site=$1 tidy=$2
fail() {
    echo "$*"
    exit 1
}
stated=$(tr -s ' \n' '  ' <"$(dirname "$0")/../../docs/web.md" | sed -n 's/.*holds it to at most \([1-9][0-9]*\) kB.*/\1/p')
[[ -n $stated ]] || fail "docs/web.md does not say: the site's test holds it to at most <N> kB"
limit=$((stated * 1000))

# What index.html loads, in the order it loads them: the stylesheet, the
# game's scripts, each in turn using only those before it, the program's
# module, then the start-up, which sets it going; and what the start-up
# loads, in its order (code.js is the search's code, made from its source).
loaded=(page.css loaded.js puzzle.js scene.js game.js chooser.js river-crossing.js start.js)
later=(reader.js differences.js trace_reader.js search.js state_space.js lesson.js tree_view.js code.js panels.js
    watch_room.js watch.js strategy_reader.js compare.js compare_room.js compare_view.js)

(cd "$site" && find . -printf '%M %p\n' | sort -k2) |
    diff -u <({ echo 'drwxr-xr-x .' && printf -- '-rw-r--r-- ./%s\n' index.html "${loaded[@]}" "${later[@]}"; } | sort -k2) - ||
    fail "the site is not index.html and ${loaded[*]} ${later[*]}, with modes 755 and 644"
size=$(find "$site" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
((size <= limit)) || fail "the site holds $size bytes, over the $stated kB docs/web.md states"
((limit * 10 <= size * 11)) ||
    fail "the site holds $size bytes, more than a tenth under the $stated kB docs/web.md states: lower the limit there"
module=$(stat -c %s "$site/river-crossing.js")
((module <= 64000)) || fail "river-crossing.js holds $module bytes, over 64,000"
# HTML Tidy is older than the standard's attribute blocking="render", which
# it calls proprietary; any other word of it fails the page.
said=$("$tidy" -q -e "$site/index.html" 2>&1 || true)
if grep -v '^line [0-9]* column [0-9]* - Warning: <script> proprietary attribute "blocking"$' <<<"$said" | grep .; then
    fail "index.html is not valid HTML"
fi
if grep -Ein '<script>|<script [^>]*>[^<]|<style' "$site/index.html"; then
    fail "index.html holds a script or a stylesheet of its own"
fi
if grep -E '<script' "$site/index.html" | grep -Ev '^<script src="[^"]+" defer blocking="render"></script>$' ||
    sed -n '/<\/head>/,$p' "$site/index.html" | grep -E '<script'; then
    fail "index.html loads a script that is not deferred, in its head, for the first frame to wait for"
fi
# Every address the page names, but the links within it (the table's
# numbers open their puzzles); the icon is an empty data: URL.
grep -Eo '(src|href|url)[=(]"?[^"):]*' "$site/index.html" | grep -v '^href="#' |
    diff -u <(echo 'href="data' && echo "href=\"${loaded[0]}" && printf 'src="%s\n' "${loaded[@]:1}") - ||
    fail "index.html does not load exactly the site's own files, in order"
grep -Eo '"[a-z_]+\.js"' "$site/start.js" | tr -d '"' | grep -Fvx -f <(printf '%s\n' "${loaded[@]}") |
    diff -u <(printf '%s\n' "${later[@]}") - || fail "start.js does not load exactly the site's other scripts, in order"
if grep -Ein 'url\(|@import' "$site/page.css"; then
    fail "page.css loads something"
fi
echo "index.html and ${loaded[*]} ${later[*]}, 644 in a 755 folder, $size bytes of the $stated kB docs/web.md" \
    "allows, the module $module; valid HTML loading only the first, in order, each script deferred in its head," \
    "and start.js the others"
