#!/bin/sh
# Writes the definitions that are generated from templates into DIR (default: data/syntax):
#   data/syntax/generators/regenerate.sh [DIR]
# Edit the template or generator, never the generated XML file, then run this and review the diff.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/..}
mkdir -p "$out"
sh "$here/web.sh" "$out"
for language in ruby perl crystal elixir; do
    python3 "$here/$language.py" "$here/$language.tmpl" > "$out/$language.xml"
done
python3 "$here/templates.py" "$out"
# The code blocks of the markup languages embed every definition that exists: it reads data/syntax.
python3 "$here/markup-code-blocks.py" "$out"
