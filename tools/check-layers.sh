#!/usr/bin/env bash
# Keeps the layers one way. The compiler itself resolves every include of every file (as it
# would when building), so no spelling gets past: "../window/twips.h", <qglobal.h> and a
# full path are all seen for what they are.
# - The kernel folders (core, sources, views, files, cli) reach no Qt header, nothing of the
#   document and nothing of the window, directly or through another header.
# - The document (document/) stands on the kernels: it reaches no Qt header and nothing of the
#   window either.
# - The kernel and document tests, the benchmarks and the fuzz targets reach nothing of the
#   window (the tests may use Qt's test library).
# - No two folders include each other, directly or round a longer circle.
# Prints each offence and exits 1; exits 0 when clean.
# Usage: tools/check-layers.sh [TOP [COMPILER]]
set -u
top=$(cd "${1:-$(dirname "$0")/..}" && pwd) || exit 2
cxx=${2:-${CXX:-c++}}
cd "$top" || exit 2
kernels="core sources views files cli"
document="document"
clients="tests/kernel tests/document bench fuzz"
status=0
edges=""

# What each file reaches, asked of the compiler for all files at once (one per processor),
# kept in a scratch folder. No system include path is given, so the standard library costs
# nothing to read; -MG lists a header it cannot find (a standard or a Qt one) under the
# name written, and a header named by its full path is still found where it lies.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export cxx top scratch
deps_of() {
    "$cxx" -std=c++20 -x c++ -nostdinc -nostdinc++ -I "$top" -M -MG "$1" 2>/dev/null |
        sed -e 's/\\$//' -e 's/^[^:]*://' | tr ' ' '\n' | grep -v '^$' | tail -n +2 \
            >"$scratch/$(printf '%s' "$1" | tr '/' '_')"
}
export -f deps_of
reached() {
    cat "$scratch/$(printf '%s' "$1" | tr '/' '_')"
}

qt_name='(^|/)(Q[A-Za-z]+|q[a-z0-9_]+\.h|qt6?/.*|Qt[A-Za-z]*/.*)$'

check_file() { # FILE KIND (kernel|document|client|window)
    local file=$1 kind=$2 dep real from to
    from=${file%%/*}
    [ "$kind" = client ] && from=$(dirname "$file")
    while read -r dep; do
        # A header the compiler could not find (a Qt one: no Qt include path is given) is
        # judged by the name written; a found one by where it really lies.
        real=""
        [ -e "$dep" ] && real=$(realpath "$dep")
        if [ "$kind" != window ] && [[ $real == "$top"/window/* ]]; then
            echo "$file reaches the window: $dep"
            status=1
        fi
        if [ "$kind" = kernel ] && [[ $real == "$top"/document/* ]]; then
            echo "$file reaches the document: $dep"
            status=1
        fi
        if { [ "$kind" = kernel ] || [ "$kind" = document ]; } && [[ $real != "$top"/* ]] &&
            { [[ $dep =~ $qt_name ]] || [[ $real =~ $qt_name ]]; }; then
            echo "$file reaches a Qt header: $dep"
            status=1
        fi
        if [[ $real == "$top"/* ]]; then
            to=${real#"$top"/}
            to=${to%%/*}
            [ "$kind" != client ] && [ "$to" != "$from" ] && edges+="$from $to"$'\n'
        fi
    done < <(reached "$file")
}

files() { # FOLDER...
    local d
    for d in "$@"; do
        [ -d "$d" ] && find "$d" -type f \( -name '*.cpp' -o -name '*.h' \) | sort
    done
}

files $kernels $document $clients window | xargs -r -P "$(nproc 2>/dev/null || echo 2)" -I{} \
    bash -c 'deps_of "$1"' _ {}
while read -r f; do [ -n "$f" ] && check_file "$f" kernel; done < <(files $kernels)
while read -r f; do [ -n "$f" ] && check_file "$f" document; done < <(files $document)
while read -r f; do [ -n "$f" ] && check_file "$f" client; done < <(files $clients)
while read -r f; do [ -n "$f" ] && check_file "$f" window; done < <(files window)

edges=$(printf '%s' "$edges" | sort -u)
# tsort names every circle it finds.
loops=$(printf '%s\n' "$edges" | grep . | tsort 2>&1 >/dev/null)
if [ -n "$loops" ]; then
    echo "The folders include each other in a circle:"
    echo "$loops"
    status=1
fi

[ $status -eq 0 ] &&
    echo "Layers: $(printf '%s\n' "$edges" | grep -c .) folder edges, all one way; kernels and the document reach no Qt and no window."
exit $status
