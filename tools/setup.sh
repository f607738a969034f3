#!/bin/sh
# One-step set-up on Debian 12: installs what is missing, builds, then
#   tools/setup.sh demo   highlights a sample file in the terminal
#   tools/setup.sh test   runs the whole test suite, then again with the sanitizers
#   tools/setup.sh docs   also installs Doxygen and writes the API reference (build/docs/reference)
# BUILD_DIR (default: build) and JOBS (default: all cores) can be set in the environment.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$root/build"}
jobs=${JOBS:-$(nproc)}
action=${1:-demo}
shift || true

lists="$root/tools/debian-packages.txt"
if [ "$action" = docs ]; then
    lists="$lists $root/tools/debian-packages-docs.txt"
    set -- -DLEXORA_BUILD_DOCS=ON "$@"
fi
missing=""
# shellcheck disable=SC2086
for package in $(cat $lists | grep -v '^#'); do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=""
    elif command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "Missing packages:$missing; install them as root." >&2
        exit 1
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$jobs"

case "$action" in
demo)
    "$build/src/cli/lexora" --background "$root/examples/sample.cpp"
    ;;
test)
    (cd "$build" && ctest --output-on-failure -j "$jobs")
    # The same suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
    # (in BUILD_DIR-asan); LEXORA_SANITIZERS=0 leaves this out.
    if [ "${LEXORA_SANITIZERS:-1}" != 0 ]; then
        BUILD_DIR="$build-asan" JOBS="$jobs" "$root/tools/sanitize-check.sh" address
    fi
    ;;
build)
    ;;
docs)
    cmake --build "$build" --target docs
    echo "$build/docs/reference/html/index.html"
    ;;
*)
    echo "usage: $0 demo|test|build|docs [cmake options...]" >&2
    exit 2
    ;;
esac
