#!/usr/bin/env bash
# Checks the web release's folder as it is handed out: its three files and
# nothing else, with the modes a web server needs whatever the builder's
# umask, a page that is valid HTML and loads nothing but the site's files.
#
# site_check.sh <site folder> <tidy>
set -euo pipefail

site=$1 tidy=$2
fail() {
    echo "$*"
    exit 1
}

(cd "$site" && find . -printf '%M %p\n' | sort -k2) |
    diff -u <(printf '%s\n' 'drwxr-xr-x .' '-rw-r--r-- ./index.html' '-rw-r--r-- ./river-crossing-rules.js' \
        '-rw-r--r-- ./river-crossing.js') - || fail "the site is not its three files with modes 755 and 644"
"$tidy" -q -e "$site/index.html" || fail "index.html is not valid HTML"
if grep -Eo '(src|href|url)[=(]"?[^"):]*' "$site/index.html" |
    grep -Ev '^(src|href)="(river-crossing(-rules)?\.js|data)$'; then
    fail "index.html loads something else"
fi
echo "index.html, river-crossing.js and river-crossing-rules.js, 644 in a 755 folder; valid HTML loading only them"
