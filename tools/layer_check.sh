#!/usr/bin/env bash
# The layer check. Usage: layer_check.sh [--includes] <layers file>
#
# The layers file, written by CMakeLists.txt, has one line per library, bottom to top:
#   <rank> <kind> <name> <archive> <folder> <source>...
# with the folder and the sources relative to the top folder. The kind is "base" (shared, ui), "engine",
# "windows" or "beside" (the front end qt and the companions). A library may use:
#   base     the base libraries below it;
#   engine   the base and engine libraries below it;
#   windows  any library of the stack below it (base, engine, windows), never one beside the stack;
#   beside   the base, and the libraries beside declared before it under its own top folder (a
#            companion: its own folder's libraries and companions/download; qt: the base alone).
#
# Without options, the symbol pass: fails when a library calls a function that only a library it may not
# use defines (nm on the archives). With --includes, the include pass: fails when a source of a library
# (its .cpp files and its headers) includes a project header of a library it may not use, or one of no
# library. A header belongs to the library whose sources hold the .cpp of the same name; a header without
# a .cpp to the lowest library of its folder. Tests, testing/ folders, test helpers (test_*, testing_*)
# and the sources of no library (programs, benchmarks, fuzz targets) are not checked.
set -euo pipefail
pass=symbols
if [ "${1:-}" = --includes ]; then
    pass=includes
    shift
fi
layers=$(realpath "$1")
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The rules above, shared by both passes; load() reads a line of the layers file.
rules='
function load(   f) {
    split($0, f, " ")
    rank[f[3]] = f[1] + 0; kind[f[3]] = f[2]; topfolder[f[3]] = f[5]; sub(/\/.*/, "", topfolder[f[3]])
}
function may_use(user, used) {
    if (user == used) return 1
    if (rank[used] >= rank[user]) return 0
    if (kind[used] == "base") return 1
    if (kind[user] == "base") return 0
    if (kind[user] == "engine") return kind[used] == "engine"
    if (kind[user] == "beside") return kind[used] == "beside" && topfolder[used] == topfolder[user]
    return kind[used] != "beside"
}'

symbols() {
    local rank kind name archive rest
    defs=$(mktemp) undefs=$(mktemp)
    trap 'rm -f "$defs" "$undefs"' EXIT
    while read -r rank kind name archive rest; do
        # Strong definitions only: inline functions and templates are weak and defined wherever used.
        nm -C --defined-only "$archive" 2>/dev/null |
            awk -v n="$name" 'NF >= 3 && $2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print n "\t" $0 }' >>"$defs"
        nm -C --undefined-only "$archive" 2>/dev/null |
            awk -v n="$name" '$1 == "U" { $1 = ""; sub(/^ /, ""); print n "\t" $0 }' >>"$undefs"
    done <"$layers"
    awk -F'\t' "$rules"'
        FILENAME == ARGV[1] { load(); next }
        FILENAME == ARGV[2] { if ($2 in definers) definers[$2] = definers[$2] SUBSEP $1; else definers[$2] = $1; next }
        {
            if (!($2 in definers)) next
            n = split(definers[$2], where, SUBSEP)
            allowed = 0; worst = ""
            for (i = 1; i <= n; i++)
                if (may_use($1, where[i])) allowed = 1; else worst = where[i]
            if (allowed) next
            key = $1 "\t" $2 "\t" worst
            if (key in seen) next
            seen[key] = 1
            printf "layer check: %s calls %s, defined in %s, which is not below it\n", $1, $2, worst
            bad = 1
        }
        END { exit bad }
    ' "$layers" "$defs" "$undefs"
    echo "layer check: every library calls only libraries below it"
}

includes() {
    cd "$top"
    # The headers and sources of the libraries' folders, tests and test helpers apart.
    local folders
    folders=$(awk '{ print $5; for (i = 6; i <= NF; i++) { d = $i; if (sub(/\/[^\/]*$/, "", d)) print d } }' "$layers" | sort -u)
    # shellcheck disable=SC2086
    find $folders -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) |
        grep -vE '(^|/)testing/|_test\.(cpp|h)$|/test(ing)?_[^/]*$' | sort -u |
        awk "$rules"'
        FILENAME == ARGV[1] {
            load()
            if (!($5 in lowest)) lowest[$5] = $3
            for (i = 6; i <= NF; i++) {
                library[$i] = $3
                header = $i; sub(/\.cpp$/, ".h", header); stem[header] = $3
            }
            next
        }
        { present[$0] = 1 }
        END {
            # Who owns each header of the folders.
            for (file in present) {
                if (file !~ /\.h$/) continue
                cpp = file; sub(/\.h$/, ".cpp", cpp)
                folder = file; sub(/\/[^\/]*$/, "", folder)
                if (file in stem) library[file] = stem[file]
                else if (!(cpp in present) && (folder in lowest)) library[file] = lowest[folder]
            }
            for (file in library) {
                if (!(file in present)) continue
                user = library[file]
                while ((getline line <file) > 0) {
                    if (line !~ /^[ \t]*#[ \t]*include[ \t]*"[^"]+\/[^"]*"/) continue
                    sub(/^[^"]*"/, "", line); sub(/".*/, "", line)
                    if (!(line in library) || line !~ /\.h$/)
                        printf "layer check: %s includes %s, which belongs to no library\n", file, line
                    else if (!may_use(user, library[line]))
                        printf "layer check: %s includes %s of %s, which is not below %s\n", file, line, library[line], user
                    else continue
                    bad = 1
                }
                close(file)
            }
            exit bad
        }
    ' "$layers" - | sort
    echo "layer check: every library includes only libraries below it"
}

"$pass"
