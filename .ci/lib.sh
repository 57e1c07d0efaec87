# What the CI scripts share; sourced, not run.

# The Raspberry Pi's processors, for which the Debian package is cross-built:
# the prerequisites install their cross tools, the Debian section builds for each.
cross_archs=(arm64 armhf)

# Every build and every test run here uses each core the run may use, as
# nproc counts them: CMake's builds and CTest read these, presets included,
# unless a command names its own. CTest keeps the tests that must run alone
# (RUN_SERIAL) to themselves.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# Each heading says how long the step before it, in the same script, took.
step() {
    local now
    now=$(date +%s)
    [[ -z ${step_began:-} ]] || printf -- '----- %d s\n' $((now - step_began))
    step_began=$now
    printf '\n===== %s =====\n' "$*"
}

# Runs a command with its output kept aside, and shows that output if it fails.
quietly() {
    local log
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# The files given have the very same bytes; where they do not, diffoscope
# says where the first differs from the others.
same_bytes() {
    local first=$1 other status=0
    sha256sum "$@"
    for other in "${@:2}"; do
        if ! cmp -s "$first" "$other"; then
            echo "$other differs from $first:"
            diffoscope --text - "$first" "$other" | head -n 200 || true
            status=1
        fi
    done
    return "$status"
}

# A manual page renders with no warning from man.
man_renders() {
    local warnings
    warnings=$(man --warnings -l "$1" 2>&1 >/dev/null)
    if [[ -n $warnings ]]; then
        echo "$warnings"
        return 1
    fi
}

# The commands of the README and of the documents beside it (HACKING.md,
# docs/) are run as they write them, and must stand in them so, each a line
# of its own: doc_says <document> <line>.
doc_says() {
    grep -qxF -- "$2" "$1" || { echo "$1 does not say: $2"; return 1; }
}

# The document gives the command in its text, as code: doc_mentions
# <document> <command>.
doc_mentions() {
    grep -qF -- "\`$2\`" "$1" || { echo "$1 does not give: $2"; return 1; }
}

# The guards below, like every guard here, return their status themselves:
# set -e does not hold inside a function called as a condition, as each is by
# `refuses`.

# The whole suite ran in a build whose log is given, and passed.
suite_ran() {
    grep -E "^100% tests passed, 0 tests failed out of [1-9]" "$1" ||
        { echo "$1 does not say that a suite of tests ran and all passed"; return 1; }
}

# A build that was to skip its tests configured them off and ran none.
no_tests_ran() {
    grep -m 1 -o -- "-DBUILD_TESTING=OFF" "$1" || { echo "$1 does not configure the tests off"; return 1; }
    if grep -E "tests passed" "$1"; then
        echo "tests ran in a build that was to skip them"
        return 1
    fi
}

# The program, run by valgrind's memcheck on the input given, makes no error
# and leaks nothing.
memcheck_clean() {
    valgrind --leak-check=full --error-exitcode=1 --quiet "$1" <"$2" >/dev/null ||
        { echo "valgrind's memcheck reports $1 on $2"; return 1; }
}

# The checkout holds what git put there and, given, the user's own files that
# git does not track, and nothing else: no build may leave anything in it.
left_alone() {
    local checkout=$1
    shift
    (cd "$checkout" && git status --porcelain --ignored) | diff -u <(printf '%s\n' "$@" | sed '/^$/d') - ||
        { echo "$checkout is not as git and the user left it: - marks what went, + what a build left"; return 1; }
}

# A guard's control: the guard, given a case planted to fail it, fails, and
# says what it must; what it said is shown when it does not. The run fails
# with it, saying which.
# refuses <guard> <what it must say> <command...>
refuses() {
    local what=$1 saying=$2 log
    shift 2
    log=$(mktemp)
    if "$@" >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        echo "the guard $what passed a case planted to fail it: $*"
        return 1
    fi
    if ! grep -qF -- "$saying" "$log"; then
        cat "$log"
        rm -f "$log"
        echo "the guard $what failed its planted case without saying: $saying"
        return 1
    fi
    echo "$what: fails on its planted case, saying: $(grep -F -- "$saying" "$log" | head -n 1)"
    rm -f "$log"
}

# Configures a preset into $scratch/<folder> with a program or a folder
# hidden, in a private mount namespace that hides that one tool from
# configure and nothing else; what configure said is kept in
# $scratch/<folder>.out.
hidden_configure() {
    local tool=$1 preset=$2 folder=$3 empty=$scratch/not-a-program
    shift 3
    : >"$empty"
    unshare -m sh -c 'if [ -d "$2" ]; then mount -t tmpfs none "$2"; else mount --bind "$1" "$2"; fi &&
        shift 2 && exec "$@"' sh "$empty" "$tool" \
        cmake --preset "$preset" -B "$scratch/$folder" "$@" >"$scratch/$folder.out" 2>&1
}
# Configure stopped, saying to install `package`.
names_package() {
    grep -A3 "CMake Error" "$scratch/$1.out" || { echo "configure did not stop with an error"; return 1; }
    tr -s ' \n' '  ' <"$scratch/$1.out" | grep -q "apt-get install $2" ||
        { echo "configure did not say: apt-get install $2"; return 1; }
}

# The files a binary package installs, one a line as dpkg-deb names them
# (./usr/...), its folders left out.
deb_files() {
    dpkg-deb --contents "$1" | awk '{ print $NF }' | grep -v '/$'
}
