#!/usr/bin/env bash
# Fails when a library of the stack calls a function that only a library above it (or, for an engine,
# any windows library) defines. Arguments: one "rank:kind:name:archive" per library, where rank orders
# the stack bottom to top, and kind is "base" (shared, ui), "engine", "windows" or "beside" (programs and
# front ends on the base only). A library may call libraries of lower rank; an engine only base and
# engine libraries; a library beside the stack only the base.
set -euo pipefail
defs=$(mktemp) undefs=$(mktemp)
trap 'rm -f "$defs" "$undefs"' EXIT
for spec in "$@"; do
    IFS=: read -r rank kind name archive <<<"$spec"
    # Strong definitions only: inline functions and templates are weak and defined wherever used.
    nm -C --defined-only "$archive" 2>/dev/null |
        awk -v r="$rank" -v k="$kind" -v n="$name" 'NF >= 3 && $2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print r "\t" k "\t" n "\t" $0 }' >>"$defs"
    nm -C --undefined-only "$archive" 2>/dev/null |
        awk -v r="$rank" -v k="$kind" -v n="$name" '$1 == "U" { $1 = ""; sub(/^ /, ""); print r "\t" k "\t" n "\t" $0 }' >>"$undefs"
done
awk -F'\t' '
    NR == FNR { defined[$4] = defined[$4] ? defined[$4] SUBSEP NR : NR; rank[NR] = $1; kind[NR] = $2; name[NR] = $3; next }
    {
        if (!($4 in defined)) next
        n = split(defined[$4], where, SUBSEP)
        own = 0; allowed = 0; worst = ""
        for (i = 1; i <= n; i++) {
            d = where[i]
            if (name[d] == $3) { own = 1; break }
            ok = rank[d] + 0 < $1 + 0
            if ($2 == "engine" && kind[d] != "base" && kind[d] != "engine") ok = 0
            if ($2 == "beside" && kind[d] != "base") ok = 0
            if ($2 == "base" && kind[d] != "base") ok = 0
            if (ok) allowed = 1; else worst = name[d]
        }
        if (own || allowed) next
        key = $3 "\t" $4 "\t" worst
        if (key in seen) next
        seen[key] = 1
        printf "layer check: %s calls %s, defined in %s, which is not below it\n", $3, $4, worst
        bad = 1
    }
    END { exit bad }
' "$defs" "$undefs"
echo "layer check: every library calls only libraries below it"
