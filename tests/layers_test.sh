#!/usr/bin/env bash
# The layer check catches what a grep would miss, and passes a clean tree.
# Usage: tests/layers_test.sh CHECK_SCRIPT [COMPILER]
set -uo pipefail
check=$1
cxx=${2:-c++}
fails=0
qt=$(ls -d /usr/include/*/qt6/QtCore 2>/dev/null | head -n 1)

# expect PASS|FAIL NAME: runs the check over the tree in $tree.
expect() {
    local want=$1 name=$2 got=PASS
    bash "$check" "$tree" "$cxx" >"$tree.out" 2>&1 || got=FAIL
    if [ "$got" != "$want" ]; then
        echo "FAIL: $name: the check said $got"
        cat "$tree.out"
        fails=$((fails + 1))
    fi
}

fresh() {
    tree=$(mktemp -d)
    mkdir -p "$tree/core" "$tree/views" "$tree/window" "$tree/tests/kernel" "$tree/bench"
    echo 'inline int one() { return 1; }' >"$tree/core/one.h"
    printf '#include "core/one.h"\nint two() { return one() + 1; }\n' >"$tree/views/two.cpp"
    printf '#include <QString>\n#include "views/two.h"\n' >"$tree/window/form.cpp"
    echo 'int two();' >"$tree/views/two.h"
    printf '#include <QtTest>\n#include "views/two.h"\n' >"$tree/tests/kernel/two_test.cpp"
}

fresh
expect PASS "a clean tree"
fresh
echo '#include "../window/twips.h"' >>"$tree/views/two.cpp"
echo 'int twips();' >"$tree/window/twips.h"
expect FAIL "a kernel reaching the window by a relative path"
fresh
echo 'int twips();' >"$tree/window/twips.h"
echo '#include "window/twips.h"' >>"$tree/core/one.h"
expect FAIL "a kernel header reaching the window, seen from its includers too"
fresh
echo '#include <qglobal.h>' >>"$tree/views/two.cpp"
expect FAIL "a kernel naming a Qt header in lower case"
if [ -n "$qt" ]; then
    fresh
    echo "#include \"$qt/qglobal.h\"" >>"$tree/core/one.h"
    expect FAIL "a kernel naming a Qt header by its full path"
fi
fresh
echo '#include "views/two.h"' >>"$tree/core/one.h"
expect FAIL "two kernel folders in a circle"
fresh
printf '#include "window/form.h"\n' >>"$tree/bench/two_bench.cpp"
echo 'struct Form;' >"$tree/window/form.h"
expect FAIL "a benchmark reaching the window"
fresh
mkdir -p "$tree/document"
echo '#include "views/two.h"' >"$tree/document/doc.h"
echo '#include <QString>' >>"$tree/document/doc.h"
expect FAIL "the document reaching a Qt header"
fresh
mkdir -p "$tree/document"
echo '#include "views/two.h"' >"$tree/document/doc.h"
expect PASS "the document on the kernels"
echo '#include "document/doc.h"' >>"$tree/views/two.cpp"
expect FAIL "a kernel reaching the document"

total=10
[ -n "$qt" ] || total=9
echo "$((total - fails)) passed, $fails failed"
[ "$fails" -eq 0 ]
