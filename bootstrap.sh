#!/usr/bin/env bash
# Sets up a Debian 12 machine for selsort, then builds and runs it or builds and tests it.
#   bash bootstrap.sh run    build and start the program
#   bash bootstrap.sh test   build and run every test
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${SELSORT_BUILD_DIR:-$here/build}
mode=${1:-run}

# What building and running the program needs; the tests and benchmarks need the rest as well.
build_packages=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
                libfontconfig-dev fonts-wine qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                qt6-charts-dev libqt6opengl6-dev)
test_packages=(libxcb-damage0-dev xvfb xauth xdotool xclip x11-utils x11-xkb-utils imagemagick openbox
               wmctrl binutils-mingw-w64-x86-64 desktop-file-utils appstream valgrind
               dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 strace
               orca speech-dispatcher speech-dispatcher-espeak-ng libao4 procps
               dpkg-dev lintian rpm groff-base man-db locales weston qt6-wayland poppler-utils
               fp-compiler fp-units-rtl lld clang libclang-rt-14-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The tests run the program under a Russian locale too; the C library needs it generated.
generate_russian_locale() {
    locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8' && return 0
    echo "Generating the ru_RU.UTF-8 locale"
    as_root localedef -i ru_RU -c -f UTF-8 -A /usr/share/locale/locale.alias ru_RU.UTF-8
}

# configure_and_build <build folder> <target> <cmake options...>
configure_and_build() {
    local dir=$1 target=$2
    shift 2
    cmake -S "$here" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$(nproc)" --target "$target"
}

# Ends process $1 and everything it started, by their ids.
end_tree() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        end_tree "$child"
    done
    kill "$1" 2>/dev/null || true
}

case "$mode" in
run)
    install_missing "${build_packages[@]}"
    configure_and_build "$build" selsort -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DSELSORT_BUILD_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON
    exec "$build/app/selsort"
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    generate_russian_locale
    # One folder of fpc's compiles for both trees: the sanitizer pass compiles the same programs.
    fpc_cache="$build/fpc-cache"
    # Line tables only (-g1), as in the sanitizer build: full debugging information is a third of
    # the compile time, and no test reads it. A unity build, as "run" builds the program: 15 %
    # less processor time (939 s against 1,107 s on 8 cores).
    configure_and_build "$build" all -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DSELSORT_FPC_CACHE="$fpc_cache" \
        -DSELSORT_BUILD_BENCHMARKS="${SELSORT_BUILD_BENCHMARKS:-OFF}" -DSELSORT_E2E=ON \
        -DSELSORT_LINKER=lld "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
        -DCMAKE_UNITY_BUILD=ON
    # The tests mostly wait for windows and timers: the AddressSanitizer and
    # UndefinedBehaviorSanitizer build meanwhile takes the processor time they leave, at the
    # lowest priority, so that their timing sees no difference.
    sanitize_log="$build-sanitize.log"
    (
        renice -n 19 "$BASHPID" >/dev/null
        # -O1: quicker to run, and hardly slower to compile than -O0; line tables for the reports.
        # Clang, whose sanitizers these are, compiles this build in half the processor time GCC
        # takes (760 s against 1,455 s).
        configure_and_build "$build-sanitize" selsort_sanitize_tests -DCMAKE_BUILD_TYPE=Debug \
            -DCMAKE_CXX_COMPILER=clang++ \
            -DBUILD_TESTING=ON -DSELSORT_SANITIZE=ON -DSELSORT_BUILD_BENCHMARKS=OFF \
            -DSELSORT_FPC_CACHE="$fpc_cache" \
            -DSELSORT_E2E=ON -DSELSORT_LINKER=lld "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
            -DCMAKE_UNITY_BUILD=ON
    ) >"$sanitize_log" 2>&1 &
    sanitize_build=$!
    trap 'end_tree "$sanitize_build"' EXIT
    release_status=0
    ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)" -LE rhythm ||
        release_status=$?
    # The tests that time the steps, alone, once their neighbours have finished; the sanitizer
    # build may go on at the lowest priority, since a look at the window is one X request
    # (tests/e2e/helpers/window_pixels), no longer ImageMagick's start-up, which it slowed
    # past the 500 ms pace.
    ctest --test-dir "$build" --output-on-failure --timeout 600 -L rhythm -LE speech ||
        release_status=$?
    # Those that time Orca's speech, beside that build too: they wait on speech more than they
    # compute, and three rounds of them beside it on the same two cores passed.
    ctest --test-dir "$build" --output-on-failure --timeout 600 -L speech || release_status=$?
    sanitize_status=0
    wait "$sanitize_build" || sanitize_status=$?
    trap - EXIT
    cat "$sanitize_log"
    [ "$sanitize_status" -eq 0 ] || exit "$sanitize_status"
    # Again under the sanitizers, what can show a fault in memory or undefined behaviour: the
    # in-process tests and the end-to-end tests that reach code they do not (label sanitize).
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    sanitize_tests=0
    ctest --test-dir "$build-sanitize" --output-on-failure --timeout 900 -j "$(nproc)" \
        -L sanitize -LE rhythm || sanitize_tests=$?
    ctest --test-dir "$build-sanitize" --output-on-failure --timeout 900 -L sanitize -L rhythm ||
        sanitize_tests=$?
    [ "$sanitize_tests" -eq 0 ] || exit "$sanitize_tests"
    exit "$release_status"
    ;;
*)
    echo "usage: bash bootstrap.sh run|test" >&2
    exit 2
    ;;
esac
