#!/bin/sh
# The worked example of docs/syntax-definitions.md and the theme of docs/themes.md: the checker
# passes the definition, the sample renders as its reviewed reference, and the theme loads
# with its custom style.
#   check-worked-example.sh INDEXER SYNTAX_DUMP LEXORA SOURCE_DIR
set -u
indexer=$1 dump=$2 lexora=$3 root=$4
examples="$root/docs/examples"
status=0

if ! "$indexer" "$examples/syntax/toy.xml"; then
    echo "the checker rejects docs/examples/syntax/toy.xml" >&2
    status=1
fi

actual=$("$dump" --syntax-path "$examples" "$examples/sample.toy") || status=1
if [ "$actual" != "$(cat "$examples/sample.toy.ref")" ]; then
    echo "docs/examples/sample.toy renders differently from docs/examples/sample.toy.ref:" >&2
    printf '%s\n' "$actual" | diff -u "$examples/sample.toy.ref" - >&2
    echo "review the change; the guide quotes the reference, so update both" >&2
    status=1
fi

# The page background is the theme's, and the heredoc takes the theme's custom style for Toy.
page=$("$lexora" --no-config --syntax-path "$examples" -t Ink -f html "$examples/sample.toy") || status=1
for expected in 'background-color:#f8f4ea' 'background-color:#eef3e4' 'Theme (Ink)'; do
    case $page in
        *"$expected"*) ;;
        *) echo "the Ink theme's page lacks $expected" >&2; status=1 ;;
    esac
done
exit $status
