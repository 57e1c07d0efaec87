#!/usr/bin/env bash
# Checks the web release's folder as it is handed out: the page, its
# stylesheet and scripts, the program and the game's rules, and nothing else,
# with the modes a web server needs whatever the builder's umask; a page that
# is valid HTML, holds no script or style of its own, and loads each of the
# site's other files, in order, and nothing else.
#
# site_check.sh <site folder> <tidy>
set -euo pipefail

site=$1 tidy=$2
fail() {
    echo "$*"
    exit 1
}

# What index.html loads, in the order it loads them: the stylesheet, the
# page's scripts, each in turn using only those before it, then the rules
# and the program, which starts at once.
loaded=(page.css reader.js scene.js differences.js lesson.js game.js start.js river-crossing-rules.js
    river-crossing.js)

(cd "$site" && find . -printf '%M %p\n' | sort -k2) |
    diff -u <({ echo 'drwxr-xr-x .' && printf -- '-rw-r--r-- ./%s\n' index.html "${loaded[@]}"; } | sort -k2) - ||
    fail "the site is not index.html and ${loaded[*]}, with modes 755 and 644"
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
echo "index.html and ${loaded[*]}, 644 in a 755 folder; valid HTML loading only them, in order"
