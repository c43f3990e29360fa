#!/usr/bin/env bash
# Fails while any window or document of the program still says that it comes with a later version.
set -euo pipefail
top=${1:?the source folder}
if hits=$(grep -rIn --include='*.cpp' --include='*.h' "comes with a later version" "$top" |
          grep -v -e "/build/" -e "_test\.cpp:" -e "no_later_version"); then
    echo "these places still say that something comes with a later version:"
    echo "$hits"
    exit 1
fi
echo "every window and document is part of the program"
