#!/usr/bin/env bash
# Checks the web release's folder as it is handed out: the page, its
# stylesheet and scripts and the program, and nothing else, with the modes a
# web server needs whatever the builder's umask, within the size docs/web.md
# states, and that limit no more than a tenth above the site's size, so that
# the page grows only by a decision recorded there, the program's module in
# at most 64,000 bytes; a page that is valid HTML, holds no script or style
# of its own, and loads each of the site's other files, in order, and
# nothing else, every script deferred, so that none holds back the first
# picture, which is in the markup.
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
# page's scripts, each in turn using only those before it (code.js is the
# search's code, made from its source), the program's
# module, then the start-up, which sets it going.
loaded=(page.css reader.js scene.js differences.js trace_reader.js search.js state_space.js puzzle.js lesson.js
    game.js chooser.js tree_view.js code.js watch.js river-crossing.js start.js)

(cd "$site" && find . -printf '%M %p\n' | sort -k2) |
    diff -u <({ echo 'drwxr-xr-x .' && printf -- '-rw-r--r-- ./%s\n' index.html "${loaded[@]}"; } | sort -k2) - ||
    fail "the site is not index.html and ${loaded[*]}, with modes 755 and 644"
size=$(find "$site" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
((size <= limit)) || fail "the site holds $size bytes, over the $stated kB docs/web.md states"
((limit * 10 <= size * 11)) ||
    fail "the site holds $size bytes, more than a tenth under the $stated kB docs/web.md states: lower the limit there"
module=$(stat -c %s "$site/river-crossing.js")
((module <= 64000)) || fail "river-crossing.js holds $module bytes, over 64,000"
"$tidy" -q -e "$site/index.html" || fail "index.html is not valid HTML"
if grep -Ein '<script>|<script [^>]*>[^<]|<style' "$site/index.html"; then
    fail "index.html holds a script or a stylesheet of its own"
fi
if grep -E '<script' "$site/index.html" | grep -Ev '^<script src="[^"]+" defer></script>$'; then
    fail "index.html loads a script that is not deferred"
fi
# Every address the page names; the icon is an empty data: URL.
grep -Eo '(src|href|url)[=(]"?[^"):]*' "$site/index.html" |
    diff -u <(echo 'href="data' && echo "href=\"${loaded[0]}" && printf 'src="%s\n' "${loaded[@]:1}") - ||
    fail "index.html does not load exactly the site's own files, in order"
if grep -Ein 'url\(|@import' "$site/page.css"; then
    fail "page.css loads something"
fi
echo "index.html and ${loaded[*]}, 644 in a 755 folder, $size bytes of the $stated kB docs/web.md allows," \
    "the module $module; valid HTML loading only them, in order, each script deferred"
