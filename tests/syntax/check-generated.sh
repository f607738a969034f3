#!/bin/sh
# Fails when a generated definition in data/syntax differs from what its generator writes.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sh "$root/data/syntax/generators/regenerate.sh" "$out"
status=0
for generated in "$out"/*.xml; do
    name=$(basename "$generated")
    if ! cmp -s "$generated" "$root/data/syntax/$name"; then
        echo "data/syntax/$name differs from its generator's output; edit the template in data/syntax/generators and regenerate" >&2
        status=1
    fi
done
exit $status
