#!/usr/bin/env bash
# `./velt run` starts velt07 in the program folder (build/release/bin), as its desktop entry does, and
# a client file named by a relative path still reaches it. The build tools are stand-ins here: a copy
# of the script in a scratch checkout whose velt07 reports where it runs.
set -euo pipefail
velt=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/checkout/build/release/bin" "$scratch/tools" "$scratch/cases"
cp "$velt" "$scratch/checkout/velt"
cat >"$scratch/checkout/build/release/bin/velt07" <<'PROGRAM'
#!/usr/bin/env bash
printf '%s\n' "$PWD" "$@" >"$VELT_RUN_REPORT"
PROGRAM
chmod +x "$scratch/checkout/build/release/bin/velt07"
printf '#!/bin/sh\nexit 0\n' >"$scratch/tools/cmake"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$scratch/tools/dpkg-query"
chmod +x "$scratch/tools/cmake" "$scratch/tools/dpkg-query"
touch "$scratch/cases/smith.vlt"

cd "$scratch/cases"
PATH="$scratch/tools:$PATH" QT_QPA_PLATFORM=offscreen VELT_RUN_REPORT="$scratch/report" \
    "$scratch/checkout/velt" run smith.vlt >/dev/null 2>&1

expected="$scratch/checkout/build/release/bin
$scratch/cases/smith.vlt"
if [ "$(cat "$scratch/report")" != "$expected" ]; then
    echo "velt07 was started as:"
    cat "$scratch/report"
    echo "expected:"
    echo "$expected"
    exit 1
fi
echo "velt07 runs in its program folder"
