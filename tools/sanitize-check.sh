#!/bin/sh
# Builds the project with sanitizers and runs tests in that build:
#   tools/sanitize-check.sh address   AddressSanitizer + UndefinedBehaviorSanitizer, the whole test suite
#   tools/sanitize-check.sh thread    ThreadSanitizer, the concurrency test
# BUILD_DIR (default: build-asan or build-tsan) and JOBS (default: all cores) can be set.
# Needs the packages of tools/debian-packages.txt (tools/setup.sh build installs them).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
mode=${1:-address}

case "$mode" in
address)
    build=${BUILD_DIR:-"$root/build-asan"}
    options="-DLEXORA_SANITIZE=ON"
    tests=""
    # Leaks are reported only for the library's own code: Qt's plug-in loaders keep allocations
    # alive on purpose until the process ends.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-"detect_leaks=1:strict_string_checks=1:check_initialization_order=1"}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-"suppressions=$root/tools/sanitizer-suppressions/lsan.txt:print_suppressions=0"}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-"print_stacktrace=1:halt_on_error=1"}
    ;;
thread)
    build=${BUILD_DIR:-"$root/build-tsan"}
    options="-DLEXORA_SANITIZE_THREAD=ON"
    tests="-R ^tst_concurrency$"
    export TSAN_OPTIONS=${TSAN_OPTIONS:-"halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tools/sanitizer-suppressions/tsan.txt"}
    ;;
*)
    echo "usage: $0 address|thread" >&2
    exit 2
    ;;
esac

# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXORA_BUILD_EXAMPLES=OFF $options
cmake --build "$build" -j "$jobs"
cd "$build"
# shellcheck disable=SC2086
ctest --output-on-failure -j "$jobs" $tests
