#!/bin/sh
# Runs the libFuzzer targets:  fuzz/run-fuzzers.sh TARGET|all SECONDS [libFuzzer options...]
#   TARGET: definition-file, theme-file, index-file, highlight-text or renderers; all runs them in parallel.
# BUILD_DIR (default: build-fuzz) is a build configured as fuzz/README.md says; the corpora and
# crash inputs go to FUZZ_WORK (default: BUILD_DIR/fuzz-work/TARGET/{corpus,artifacts}).
# The corpus is seeded on the first run from the project's samples and the saved regressions.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$root/build-fuzz"}
work=${FUZZ_WORK:-"$build/fuzz-work"}
targets="definition-file theme-file index-file highlight-text renderers"

if [ $# -lt 2 ]; then
    echo "usage: $0 TARGET|all SECONDS [libFuzzer options...]" >&2
    echo "targets: $targets" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2

seed() {
    name=$1
    corpus=$2
    mkdir -p "$corpus"
    if [ -n "$(ls -A "$corpus")" ]; then
        return
    fi
    case "$name" in
    definition-file) cp "$root"/data/syntax/*.xml "$corpus"/ ;;
    theme-file) cp "$root"/data/themes/*.theme "$corpus"/ ;;
    index-file)
        if [ -f "$build/data/index.vesksyntax" ]; then
            cp "$build/data/index.vesksyntax" "$corpus"/
        fi
        ;;
    highlight-text | renderers) "$build/fuzz/fuzz-$name" "--write-seeds=$corpus" ;;
    esac
    if [ -d "$root/fuzz/regressions/$name" ]; then
        cp "$root/fuzz/regressions/$name"/* "$corpus"/ 2>/dev/null || true
    fi
}

max_len() {
    case "$1" in
    definition-file | index-file) echo 65536 ;;
    theme-file | highlight-text) echo 16384 ;;
    renderers) echo 8192 ;;
    esac
}

run() {
    name=$1
    shift
    binary="$build/fuzz/fuzz-$name"
    if [ ! -x "$binary" ]; then
        echo "$binary is missing: build with -DLEXORA_BUILD_FUZZERS=ON (fuzz/README.md)" >&2
        return 1
    fi
    corpus="$work/$name/corpus"
    artifacts="$work/$name/artifacts"
    seed "$name" "$corpus"
    mkdir -p "$artifacts"
    echo "fuzzing $name for $seconds s (log: $work/$name/log)"
    ASAN_OPTIONS=${ASAN_OPTIONS:-"detect_leaks=1:allocator_may_return_null=1"} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-"print_stacktrace=1:halt_on_error=1"} \
    QT_QPA_PLATFORM=offscreen \
        "$binary" -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=25 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "$corpus" >"$work/$name/log" 2>&1
}

if [ "$target" = all ]; then
    pids=""
    for name in $targets; do
        run "$name" "$@" &
        pids="$pids $!"
    done
    status=0
    for pid in $pids; do
        wait "$pid" || status=1
    done
    [ "$status" -eq 0 ] && echo "no target failed" || echo "a target failed: see the logs and artifacts below $work"
    exit "$status"
fi
case " $targets " in
*" $target "*) run "$target" "$@" ;;
*)
    echo "unknown target $target; targets: $targets" >&2
    exit 2
    ;;
esac
