#!/usr/bin/env bash
# Checks the Windows release as a user receives it, the zip cpack wrote: one
# check, named by the first argument, per CTest test.
#
# zip_check.sh <check> <zip> <version> <source folder> <built program>
#              <folder of the built texts> <built site> <tidy> <objdump> [emulator...]
set -euo pipefail

check=$1 zip=$2 version=$3 source=$4 built=$5 texts=$6 site=$7 tidy=$8 objdump=$9
shift 9
top=$(basename "$zip" .zip)

# The zip made from this build, not one left from an earlier one: it is
# newer than everything it packs.
for made in "$built" "$texts/README.txt" "$texts/LICENSE.txt" "$site"/*; do
    if [[ ! $zip -nt $made ]]; then
        echo "$zip is older than $made: package this build (cpack --preset windows) before testing its zip"
        exit 1
    fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The zip holds no folder entries: unzip makes the folders, here with the
# modes a user's would have, whatever the umask the tests run under.
(umask 022 && unzip -q "$zip" -d "$scratch")
exe=$scratch/$top/river-crossing.exe

fail() {
    echo "$*"
    exit 1
}

case $check in
layout)
    unzip -Z1 "$zip" >"$scratch/entries"
    { printf '%s\n' "$top/LICENSE.txt" "$top/README.txt" "$top/river-crossing.exe"
      (cd "$site" && find . -type f -printf "$top/lesson/%P\n"); } | LC_ALL=C sort |
        diff -u - "$scratch/entries"
    cmp "$built" "$exe" || fail "the zipped program is not the program the tests ran"
    echo "one folder with the program the tests ran, LICENSE.txt, README.txt and the lesson's folder"
    ;;
lesson)
    lesson=$scratch/$top/lesson
    (cd "$site" && find . -type f -printf '%P\n') | sort >"$scratch/site-files"
    test -s "$scratch/site-files" || fail "the built site $site holds no file"
    while read -r file; do
        cmp "$site/$file" "$lesson/$file" || fail "the lesson's $file is not the built site's"
        # What the site makes from a source of the checkout, the stylesheet
        # and the page's scripts, it made again since that source last
        # changed; what it copies as it is, the stylesheet, is the source's
        # own (the scripts are Terser's copies, without their comments).
        if [[ -f $source/packaging/web/$file ]]; then
            [[ ! $source/packaging/web/$file -nt $site/$file ]] ||
                fail "the lesson's $file is older than packaging/web/$file: the lesson was not built again"
            [[ $file == *.js ]] || cmp "$source/packaging/web/$file" "$lesson/$file" ||
                fail "the lesson's $file is not packaging/web/$file"
        fi
    done <"$scratch/site-files"
    # The web release's own check of its folder, on the folder as unzipped.
    bash "$source/tests/web/site_check.sh" "$lesson" "$tidy" || fail "the lesson is not a whole site"
    echo "the lesson is the site as built, each file made since its source changed"
    ;;
program)
    # objdump writes the link time in the local time zone.
    TZ=UTC0 "$objdump" -p "$exe" >"$scratch/pe"
    grep -E '^Magic.*PE32\+' "$scratch/pe" || fail "not a 64-bit program"
    grep -E '^Subsystem.*Windows CUI' "$scratch/pe" || fail "not a console program"
    grep -E '^Time/Date\s+Thu Jan  1 00:00:00 1970$' "$scratch/pe" || fail "the program carries a link time"
    "$objdump" -t "$exe" | grep -qx 'no symbols' || fail "the program is not stripped"
    grep 'DLL Name' "$scratch/pe"
    if grep -iE 'DLL Name: (libstdc\+\+|libgcc|libwinpthread)' "$scratch/pe"; then
        fail "the program needs a MinGW DLL"
    fi
    echo "a 64-bit console program, stripped, with no link time, needing Windows' own DLLs alone"
    ;;
texts)
    sed 's/$/\r/' "$source/LICENSE" | cmp - "$scratch/$top/LICENSE.txt" ||
        fail "LICENSE.txt is not LICENSE with CR LF line ends"
    if grep -nv $'\r$' "$scratch/$top/README.txt"; then
        fail "README.txt has lines without CR LF"
    fi
    if grep -n '@' "$scratch/$top/README.txt"; then
        fail "README.txt has a placeholder left"
    fi
    grep -qx $'Version '"$version"$', for 64-bit Windows.\r' "$scratch/$top/README.txt" ||
        fail "README.txt does not name version $version"
    grep -qF 'lesson\index.html' "$scratch/$top/README.txt" || fail "README.txt does not say to open lesson\index.html"
    test -f "$scratch/$top/lesson/index.html" || fail "README.txt names lesson\index.html, which the zip does not hold"
    echo "LICENSE.txt is LICENSE and README.txt names the version and the lesson's page, both with CR LF line ends"
    ;;
wine)
    "$@" "$exe" </dev/null >"$scratch/eof.out" || fail "status $? at end of input"
    test "$(wc -l <"$scratch/eof.out")" -eq 252 || fail "$(wc -l <"$scratch/eof.out") lines at end of input"
    if grep -qv $'\r$' "$scratch/eof.out"; then
        fail "a line of the output does not end in CR LF"
    fi
    echo 7 | "$@" "$exe" >"$scratch/seven.out" || fail "status $? after a number"
    cmp "$scratch/eof.out" "$scratch/seven.out" || fail "the output differs after a number"
    status=0
    "$@" "$exe" </dev/null >/dev/full 2>"$scratch/full.err" || status=$?
    test "$status" -eq 1 || fail "status $status on a full standard output"
    printf 'river-crossing: could not write to standard output\r\n' | cmp - "$scratch/full.err" ||
        fail "the message on a full standard output is $(cat "$scratch/full.err")"
    echo "at end of input and after a number: 252 lines with CR LF, status 0; on a full disk: the message, status 1"
    ;;
owner)
    # Info-ZIP stores a Unix owner in the "ux" extra field, which -X leaves out.
    zipinfo -v "$zip" >"$scratch/info"
    if grep -E '0x7875|Unix UID/GID' "$scratch/info"; then
        fail "the zip's entries carry the builder's user and group"
    fi
    echo "no entry carries an owner"
    ;;
*)
    fail "no check named $check"
    ;;
esac
