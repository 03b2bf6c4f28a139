#!/usr/bin/env bash
# The RPM package CPack makes from the same set-up as the Debian one: its header, that it holds
# the same files as the Debian package, and what it requires.
#   rpm_package.sh <build directory> <project version>
set -euo pipefail

build=$1
version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/selsort-rpm.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

timeout 240 cpack -G RPM --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G RPM failed"
}
rpms=("$work"/out/*.rpm)
[ ${#rpms[@]} = 1 ] && [ -f "${rpms[0]}" ] || fail "expected one package, got: ${rpms[*]}"
package=${rpms[0]}
echo "package: $(basename "$package")"

rpm -qip "$package" >"$work/info"
# field         expected (a grep -E pattern over the value)
fields="
Name            ^selsort\$
Version         ^${version//./\\.}\$
Architecture    ^$(uname -m)\$
License         ^MIT\$
Summary         ^Animated simplified selection sort
"
while read -r field pattern <&3; do
    [ -n "$field" ] || continue
    value=$(sed -n "s/^$field *: //p" "$work/info")
    grep -Eq -- "$pattern" <<<"$value" || fail "$field is \"$value\", expected to match $pattern"
done 3<<<"$fields"
grep -q '^A teaching aid that animates' "$work/info" || fail "the description is not the program's"

# The same files as the Debian package (the RPM adds its build-id links and owns its folders).
rpm -qlp "$package" | grep -v '^/usr/lib/.build-id' | sort >"$work/rpm-files"
timeout 240 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack-deb.log" 2>&1 ||
    fail "cpack -G DEB failed"
dpkg-deb -c "$work"/deb/*.deb | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$work/deb-files"
missing=$(comm -13 "$work/rpm-files" "$work/deb-files")
[ -z "$missing" ] || fail "in the Debian package but not in the RPM: $missing"

# The folders every such system has already stay theirs: owning one would make the RPM conflict
# with the file system package.
rpm -qlpv "$package" | awk '$1 ~ /^d/ { print $NF }' >"$work/rpm-folders"
for folder in /usr /usr/bin /usr/share /usr/share/applications /usr/share/metainfo /usr/share/icons \
    /usr/share/icons/hicolor /usr/share/man /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1 \
    /usr/share/doc; do
    ! grep -Fxq -- "$folder" "$work/rpm-folders" || fail "the RPM owns the system folder $folder"
done

# What it requires: the Qt 6 libraries it links, found by rpmbuild's own scan, and by hand the
# X11 platform plugin's library and a Tahoma font.
rpm -qp --requires "$package" >"$work/requires"
for need in 'libQt6Widgets.so.6()(64bit)' 'libQt6Gui.so.6()(64bit)' 'libQt6Core.so.6()(64bit)' \
    'libQt6XcbQpa.so.6()(64bit)' 'font(tahoma)' 'libQt6Charts.so.6()(64bit)' \
    'libQt6PrintSupport.so.6()(64bit)'; do
    grep -Fxq -- "$need" "$work/requires" || fail "does not require $need: $(tr '\n' ' ' <"$work/requires")"
done
# Every library it requires is one this build links or loads: the names are real sonames. The
# cache is read once: grep -q leaving a pipe early would fail the pipeline under pipefail.
ldconfig -p >"$work/ldconfig"
while read -r soname; do
    grep -q "^[[:space:]]*$soname " "$work/ldconfig" || fail "requires $soname, which no library here is"
done < <(sed -n 's/^\(lib[^(]*\.so\.[0-9]*\)()(64bit)$/\1/p' "$work/requires")
echo "rpm package: passed"
