#!/usr/bin/env bash
# Checks the web release's folder as it is handed out: the page, its
# stylesheet and scripts and the program, and nothing else, with the modes a
# web server needs whatever the builder's umask, in at most 400 kB, so that a
# class on a slow connection still gets it at once; a page that is valid
# HTML, holds no script or style of its own, and loads each of the site's
# other files, in order, and nothing else.
#
# site_check.sh <site folder> <tidy>
set -euo pipefail

site=$1 tidy=$2
fail() {
    echo "$*"
    exit 1
}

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
((size <= 400000)) || fail "the site holds $size bytes, over 400 kB"
"$tidy" -q -e "$site/index.html" || fail "index.html is not valid HTML"
if grep -Ein '<script>|<script [^>]*>[^<]|<style' "$site/index.html"; then
    fail "index.html holds a script or a stylesheet of its own"
fi
# Every address the page names; the icon is an empty data: URL.
grep -Eo '(src|href|url)[=(]"?[^"):]*' "$site/index.html" |
    diff -u <(echo 'href="data' && echo "href=\"${loaded[0]}" && printf 'src="%s\n' "${loaded[@]:1}") - ||
    fail "index.html does not load exactly the site's own files, in order"
if grep -Ein 'url\(|@import' "$site/page.css"; then
    fail "page.css loads something"
fi
echo "index.html and ${loaded[*]}, 644 in a 755 folder, $size bytes; valid HTML loading only them, in order"
