#!/usr/bin/env bash
# The rules of tools/layer_check.sh. The include pass on a small tree of its own: each case adds one
# include to a clean tree and names the line the check must print, or none when the include is allowed.
# Given the build's layers file, also the symbol pass on the build's libraries declared in another order
# or folder, where calls of today's tree become upward calls.
set -euo pipefail
script=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/layer_check.sh
layers=${1:+$(realpath "$1")}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

tree() {
    rm -rf "$scratch/tree"
    mkdir -p "$scratch/tree/tools" "$scratch/tree"/{base,calc,front,side/net,side/copy,base/testing}
    cp "$script" "$scratch/tree/tools/"
    cd "$scratch/tree"
    cat >layers.txt <<'EOF'
0 base velt_base - base base/text.cpp
1 engine velt_calc_engine - calc calc/rules.cpp
2 windows velt_calc - calc calc/window.cpp
3 beside velt_net - side/net side/net/fetch.cpp
4 beside velt_copy - side/copy side/copy/copy.cpp
5 beside velt_front - front front/view.cpp
EOF
    local f
    for f in base/text calc/rules calc/window side/net/fetch side/copy/copy front/view; do
        printf '#include "%s.h"\n' "$f" >"$f.cpp"
        : >"$f.h"
    done
    : >calc/table.h            # no .cpp: the lowest library of its folder, velt_calc_engine
    : >base/testing/helper.h   # a test helper, of no library
    : >front/shot.h            # with a .cpp of no library: a program's, of no library
    printf '#include "front/shot.h"\n' >front/shot.cpp
    printf '#include "calc/window.h"\n' >calc/window_test.cpp
}

failed=0
check() { # <file> <header> <expected line, or empty>
    tree
    printf '#include "%s"\n' "$2" >>"$1"
    local out
    out=$(bash tools/layer_check.sh --includes layers.txt 2>&1) && status=0 || status=$?
    if [ -z "$3" ]; then
        [ "$status" -eq 0 ] && [ "$out" = "layer check: every library includes only libraries below it" ] && return
    else
        [ "$status" -ne 0 ] && [ "$out" = "layer check: $3" ] && return
    fi
    printf 'FAILED: %s including %s gave (exit %s):\n%s\n' "$1" "$2" "$status" "$out"
    failed=1
}

check base/text.cpp base/text.h ""
check calc/window.cpp calc/rules.h ""
check calc/window.h calc/table.h ""
check side/copy/copy.cpp side/net/fetch.h ""
check front/view.h base/text.h ""
check calc/window_test.cpp front/view.h ""
check base/text.cpp calc/rules.h "base/text.cpp includes calc/rules.h of velt_calc_engine, which is not below velt_base"
check base/text.h calc/table.h "base/text.h includes calc/table.h of velt_calc_engine, which is not below velt_base"
check calc/rules.cpp calc/window.h "calc/rules.cpp includes calc/window.h of velt_calc, which is not below velt_calc_engine"
check calc/table.h calc/window.h "calc/table.h includes calc/window.h of velt_calc, which is not below velt_calc_engine"
check calc/window.cpp side/net/fetch.h "calc/window.cpp includes side/net/fetch.h of velt_net, which is not below velt_calc"
check side/net/fetch.cpp calc/rules.h "side/net/fetch.cpp includes calc/rules.h of velt_calc_engine, which is not below velt_net"
check side/net/fetch.cpp side/copy/copy.h "side/net/fetch.cpp includes side/copy/copy.h of velt_copy, which is not below velt_net"
check front/view.cpp side/copy/copy.h "front/view.cpp includes side/copy/copy.h of velt_copy, which is not below velt_front"
check calc/window.cpp base/testing/helper.h "calc/window.cpp includes base/testing/helper.h, which belongs to no library"
check front/view.cpp front/shot.h "front/view.cpp includes front/shot.h, which belongs to no library"
check calc/window.cpp calc/gone.h "calc/window.cpp includes calc/gone.h, which belongs to no library"

if [ -n "$layers" ]; then
    symbols() { # <sed expression on the layers file> <part of the line the check must print>
        sed -E "$1" "$layers" >"$scratch/layers.txt"
        local out
        out=$(bash "$script" "$scratch/layers.txt" 2>&1) && status=0 || status=$?
        [ "$status" -ne 0 ] && grep -qF "$2" <<<"$out" && return
        printf 'FAILED: the symbol pass with %s gave (exit %s):\n%s\n' "$1" "$status" "$out"
        failed=1
    }
    symbols 's/^[0-9]+ engine velt_calculation_engine /99 engine velt_calculation_engine /' \
        ", defined in velt_calculation_engine, which is not below it"
    symbols 's#^([0-9]+ beside velt_download [^ ]+) companions/#\1 elsewhere/#' \
        ", defined in velt_download, which is not below it"
    symbols 's/^([0-9]+) windows velt_finance /\1 beside velt_finance /' \
        ", defined in velt_finance, which is not below it"
fi
exit "$failed"
