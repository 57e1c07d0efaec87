# What the CI scripts share; sourced, not run.

step() { printf '\n===== %s =====\n' "$*"; }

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

# The README's commands are run as it writes them, and must stand in it so.
readme_says() {
    grep -qxF "$1" README.md || { echo "the README does not say: $1"; return 1; }
}
