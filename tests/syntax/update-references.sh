#!/bin/sh
# Regenerates the reference renderings of the syntax samples:
#   tests/syntax/update-references.sh [BUILD_DIR] [SAMPLE...]
# Review every changed reference (git diff) like code before committing it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../../build"}
[ $# -gt 0 ] && shift
dump="$build/tests/syntax/lexora-syntax-dump"
[ -x "$dump" ] || { echo "build $dump first" >&2; exit 1; }
if [ $# -eq 0 ]; then
    set -- "$here"/input/* "$here"/input/.[!.]*
fi
for sample in "$@"; do
    [ -f "$sample" ] || continue
    name=$(basename "$sample")
    # A sample that no file name selects names its definition in sample-definitions.txt.
    chosen=$(awk -F '\t' -v n="$name" '$1 == n { print $2 }' "$here/sample-definitions.txt" 2>/dev/null)
    if [ -n "$chosen" ]; then
        "$dump" -s "$chosen" "$sample" > "$here/reference/$name.ref"
    else
        "$dump" "$sample" > "$here/reference/$name.ref"
    fi
done
