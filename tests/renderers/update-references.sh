#!/bin/sh
# Rewrites the renderer references from the current output: tests/renderers/update-references.sh [BUILD_DIR]
# Review the difference (git diff, cat -v) like code before committing it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../../build"}
LEXORA_UPDATE_REFERENCES=1 QT_QPA_PLATFORM=offscreen XDG_DATA_DIRS=/nonexistent XDG_DATA_HOME=/nonexistent \
    "$build/tests/renderers/tst_renderers" html ansi
LEXORA_UPDATE_REFERENCES=1 QT_QPA_PLATFORM=offscreen XDG_DATA_DIRS=/nonexistent XDG_DATA_HOME=/nonexistent \
    "$build/tests/renderers/tst_documentrenderers" references styleSheet
