# What the CI scripts share; sourced, not run.

# The Raspberry Pi's processors, for which the Debian package is cross-built:
# the prerequisites install their cross tools, the Debian section builds for each.
cross_archs=(arm64 armhf)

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

# The README gives the command in its text, as code.
readme_mentions() {
    grep -qF "\`$1\`" README.md || { echo "the README does not give: $1"; return 1; }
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
    grep -A3 "CMake Error" "$scratch/$1.out"
    tr -s ' \n' '  ' <"$scratch/$1.out" | grep -q "apt-get install $2"
}

# The files a binary package installs, one a line as dpkg-deb names them
# (./usr/...), its folders left out.
deb_files() {
    dpkg-deb --contents "$1" | awk '{ print $NF }' | grep -v '/$'
}
