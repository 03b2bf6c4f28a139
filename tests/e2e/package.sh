#!/usr/bin/env bash
# The Debian package CPack makes from the build tree: its control fields, and that it holds the
# program and every desktop file and icon, under /usr, as the source tree has them.
#   package.sh <build directory> <project version>
set -euo pipefail

build=$1
version=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/selsort-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -f "$build/CPackConfig.cmake" ] ||
    fail "no $build/CPackConfig.cmake: the top-level CMakeLists.txt must include(cmake/Packaging.cmake)"
# Packaged into a directory of its own, so the build tree is left as it was.
timeout 240 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
debs=("$work"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# field          expected (a grep -E pattern over the whole value)
fields="
Package          ^selsort\$
Version          ^${version//./\\.}\$
Architecture     ^$(dpkg --print-architecture)\$
Maintainer       ^selsort developers <[^@<>]+@[^@<>]+\\.[a-z]+>\$
Section          ^education\$
Description      ^.+
Depends          (^|, )libqt6widgets6( |,|\$)
Depends          (^|, )libqt6gui6( |,|\$)
Depends          (^|, )libqt6core6( |,|\$)
Depends          (^|, )libqt6charts6( |,|\$)
Depends          (^|, )libqt6printsupport6( |,|\$)
Depends          (^|, )qt6-qpa-plugins( |,|\$)
Depends          (^|, )fonts-wine( |,|\$)
Depends          (^|, )libgcc-s1( |,|\$)
Depends          (^|, )libstdc\+\+6( |,|\$)
Depends          (^|, )libc6( |,|\$)
Recommends       ^qt6-translations-l10n\$
"
while read -r field pattern <&3; do
    [ -n "$field" ] || continue
    value=$(dpkg-deb -f "$deb" "$field")
    grep -Eq -- "$pattern" <<<"$value" || fail "$field is \"$value\", expected to match $pattern"
done 3<<<"$fields"

# Every file, with its mode, relative to /.
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' | sed 's| \./| /|' >"$work/contents"
outside=$(awk '$1 !~ /^d/ && $2 !~ /^\/usr\// { print $2 }' "$work/contents")
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb -x "$deb" "$work/root"
# installed file                                               mode         same as
files="
/usr/bin/selsort                                               -rwxr-xr-x   -
/usr/lib/selsort/plugins/libselsort_chart.so                   -rw-r--r--   -
/usr/lib/selsort/plugins/libselsort_print.so                   -rw-r--r--   -
/usr/share/applications/io.github.selsort.desktop              -rw-r--r--   resources/io.github.selsort.desktop
/usr/share/metainfo/io.github.selsort.metainfo.xml             -rw-r--r--   resources/io.github.selsort.metainfo.xml
/usr/share/icons/hicolor/scalable/apps/io.github.selsort.svg   -rw-r--r--   resources/icons/hicolor/scalable/apps/io.github.selsort.svg
/usr/share/doc/selsort/copyright                               -rw-r--r--   -
/usr/share/doc/selsort/changelog.gz                            -rw-r--r--   -
/usr/share/man/man1/selsort.1.gz                               -rw-r--r--   -
/usr/share/man/ru/man1/selsort.1.gz                            -rw-r--r--   -
"
for size in 16 24 32 48 64 128 256; do
    icon=icons/hicolor/${size}x$size/apps/io.github.selsort.png
    files+="/usr/share/$icon -rw-r--r-- resources/$icon"$'\n'
done
# The example programs, every one of the library.
for example in "$source_dir"/examples/*.pas; do
    name=$(basename "$example")
    files+="/usr/share/selsort/examples/$name -rw-r--r-- examples/$name"$'\n'
done
while read -r path mode original <&3; do
    [ -n "$path" ] || continue
    actual=$(awk -v p="$path" '$2 == p { print $1 }' "$work/contents")
    [ -n "$actual" ] || fail "$path is not in the package"
    [ "$actual" = "$mode" ] || fail "$path has mode $actual, expected $mode"
    if [ "$original" != - ]; then
        cmp -s "$work/root$path" "$source_dir/$original" || fail "$path differs from $original"
    fi
done 3<<<"$files"

# The program itself: an executable for this machine that needs only libraries found here.
[ "$(head -c 4 "$work/root/usr/bin/selsort" | od -An -c | tr -d ' ')" = '177ELF' ] ||
    fail "/usr/bin/selsort is not an ELF executable"
missing=$(ldd "$work/root/usr/bin/selsort" | grep 'not found' || true)
[ -z "$missing" ] || fail "/usr/bin/selsort needs libraries not found: $missing"
# Qt Charts and Qt Print Support come only with the libraries loaded when first used, each of
# which finds what it needs here too.
ldd "$work/root/usr/bin/selsort" >"$work/ldd"
for module in Charts PrintSupport; do
    ! grep -q "libQt6$module" "$work/ldd" || fail "/usr/bin/selsort links libQt6$module itself"
done
for plugin in "$work"/root/usr/lib/selsort/plugins/*.so; do
    missing=$(ldd "$plugin" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$plugin needs libraries not found: $missing"
done
# The manual pages read without a single warning from groff: the English one as typeset and
# both as man shows them on a terminal, the Russian one read as UTF-8.
warnings=$(groff -man -ww -z "$source_dir/resources/selsort.1" 2>&1)
[ -z "$warnings" ] || fail "groff warns about resources/selsort.1: $warnings"
# installed page                          source
pages="
/usr/share/man/man1/selsort.1.gz          resources/selsort.1
/usr/share/man/ru/man1/selsort.1.gz       resources/ru/selsort.1
"
while read -r page original <&3; do
    [ -n "$page" ] || continue
    warnings=$(groff -k -Tutf8 -man -ww -z "$source_dir/$original" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $original on a terminal: $warnings"
    # Compressed as Debian wants: the source's bytes, at the highest level, without a time stamp.
    zcat "$work/root$page" | cmp -s - "$source_dir/$original" || fail "$page differs from $original"
done 3<<<"$pages"
# man shows the page of the reader's locale: the Russian one in a Russian locale, compiled here
# as a fresh machine may have none, and the English one otherwise; each without a warning.
mkdir "$work/locales"
localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" >"$work/localedef.log" 2>&1 ||
    { cat "$work/localedef.log" >&2; fail "could not compile the ru_RU.UTF-8 locale"; }
# locale        page                                     its first heading
locales="
ru_RU.UTF-8     /usr/share/man/ru/man1/selsort.1.gz      ИМЯ
C.UTF-8         /usr/share/man/man1/selsort.1.gz         NAME
"
while read -r locale page heading <&3; do
    [ -n "$locale" ] || continue
    as_reader=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" MANPATH="$work/root/usr/share/man"
        MANWIDTH=80)
    [ "$locale" = C.UTF-8 ] || as_reader+=(LOCPATH="$work/locales")
    found=$("${as_reader[@]}" man -w selsort 2>&1) || fail "man -w selsort in $locale: $found"
    [ "$found" = "$work/root$page" ] || fail "man in $locale finds $found, not $page"
    "${as_reader[@]}" man --warnings selsort >"$work/shown" 2>"$work/man-warnings" ||
        fail "man selsort in $locale failed: $(cat "$work/man-warnings")"
    [ ! -s "$work/man-warnings" ] || fail "man selsort in $locale warns: $(cat "$work/man-warnings")"
    grep -qx "$heading" "$work/shown" || fail "man selsort in $locale shows no $heading heading"
done 3<<<"$locales"
zcat "$work/root/usr/share/doc/selsort/changelog.gz" | cmp -s - "$source_dir/resources/debian/changelog" ||
    fail "the change log differs from resources/debian/changelog"
# The licence in the copyright file is the repository's LICENSE, word for word.
sed -n '/^License:/,$p' "$work/root/usr/share/doc/selsort/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' |
    cmp -s - <(sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE") ||
    fail "the licence in the copyright file differs from LICENSE"
# Installed, the program finds its libraries in the system's folders.
runpath=$(readelf -d "$work/root/usr/bin/selsort" | grep -E 'RPATH|RUNPATH' || true)
[ -z "$runpath" ] || fail "/usr/bin/selsort carries a run path: $runpath"

# Debian's own checks, at their strictest: no error, no warning, and no note either.
lintian --pedantic --info "$deb" >"$work/lintian" 2>&1 || true
grep -Ev '^(N: |$)|running with root privileges' "$work/lintian" >"$work/lintian-tags" || true
[ ! -s "$work/lintian-tags" ] || { cat "$work/lintian" >&2; fail "lintian reports the package"; }
echo "package: passed"
