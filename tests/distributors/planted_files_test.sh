#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A folder of user nobody's in which nobody plants journals and links for
# root's program, and root leaves things that must not stop nobody's: the
# files layer's operations run as the real users (files_probe), and the
# files outside the folder checked by their checksums. Then an insertion
# beside a kept file of 256 MB, its peak memory and time. Needs root (to act
# as two users) and setpriv; skipped (77) otherwise.
#   planted_files_test.sh FILES_PROBE
set -eu
probe=$1
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "skipped: needs root and setpriv to act as root and as nobody"
    exit 77
fi
as_nobody="setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$probe" "$work/probe"
chmod 755 "$work/probe"
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Root's files outside the folder, which nobody may see but not change.
outside="$work/outside"
mkdir "$outside"
chmod 755 "$outside"
for name in list kept number; do
    echo "root's $name, not to be changed" >"$outside/$name"
done
sums() { (cd "$outside" && ls -A && stat -c '%n %s %U %i %Y' list kept number && sha256sum list kept number); }

fresh_folder() {
    folder="$work/folder"
    rm -rf "$folder"
    mkdir "$folder"
    chown nobody:nogroup "$folder"
    $as_nobody "$work/probe" reset "$folder" >/dev/null 2>&1
}
plant_links() { # as nobody, at the names given
    for name in "$@"; do
        case $name in
        TAVCALC.DDF) target=list ;;
        TAVCALC.KDF) target=kept ;;
        TAVCALC.NMR) target=number ;;
        esac
        $as_nobody sh -c "rm -f '$folder/$name' && ln -s '$outside/$target' '$folder/$name'"
    done
}

before=$(sums)
echo "== a journal and links planted by nobody: root reads and writes there"
for format in today old; do
    fresh_folder
    plant_links TAVCALC.DDF TAVCALC.KDF TAVCALC.NMR
    if [ $format = today ]; then
        $as_nobody "$work/probe" plant-journal "$folder"
    else
        $as_nobody sh -c "printf 'TAVCALC JOURNAL 1\ntoken Pl4nt3dT0k3n\nremove TAVCALC.NMR\nrestore TAVCALC.DDF 8\nnobody'\"'\"'s\ncut TAVCALC.KDF 0\nend 0000000000000000\n' >'$folder/TAVCALC.JRN'"
    fi
    for operation in read show insert reset number; do
        answer=$("$work/probe" $operation "$folder" 2>/dev/null || true)
        echo "  $format journal, root's $operation: $answer"
        case $answer in
        "failed: Not following another user's link") ;;
        *) fail "root's $operation through nobody's links: $answer" ;;
        esac
    done
    [ "$(sums)" = "$before" ] || fail "a file outside changed ($format journal)"
done

echo "== a link of nobody's at each name: root's insertion, reset and copy-number write"
for name in TAVCALC.DDF TAVCALC.KDF TAVCALC.NMR; do
    fresh_folder
    plant_links $name
    for operation in insert reset number; do
        answer=$("$work/probe" $operation "$folder" 2>/dev/null || true)
        echo "  $name, root's $operation: $answer"
    done
    [ "$(sums)" = "$before" ] || fail "the file behind $name changed"
    [ -L "$folder/$name" ] || fail "nobody's link at $name went"
done

echo "== root's things in nobody's folder: nobody's insertion goes on"
fresh_folder
$as_nobody "$work/probe" insert "$folder" >/dev/null 2>&1
$as_nobody "$work/probe" plant-own-journal "$folder" St4l3T0k3n00
mkdir "$folder/TAVCALC.DDF.St4l3T0k3n00.tmp"
ln -s "$outside/kept" "$folder/TAVCALC.KDF.St4l3T0k3n00.tmp"
: >"$folder/TAVCALC.LCK"
chmod 444 "$folder/TAVCALC.LCK"
answer=$($as_nobody "$work/probe" insert "$folder" 2>/dev/null || true)
echo "  nobody's insertion: $answer"
[ "$answer" = done ] || fail "nobody's insertion beside root's things: $answer"
[ "$(sums)" = "$before" ] || fail "a file outside changed (root's things)"

echo "== an insertion beside a kept file of 256 MB, as nobody and as root"
for who in nobody root; do
    fresh_folder
    $as_nobody truncate -s 256M "$folder/TAVCALC.KDF"
    if [ $who = nobody ]; then run="$as_nobody"; else run=""; fi
    figures=$($run "$work/probe" insert "$folder" 2>&1 >/dev/null)
    kept=$(stat -c %s "$folder/TAVCALC.KDF")
    echo "  $who: $figures; the kept file restarted at $kept bytes, owned by $(stat -c %U "$folder/TAVCALC.KDF")"
    peak=$(echo "$figures" | sed -n 's/^peak \([0-9]*\) kB, \([0-9.]*\) s$/\1/p')
    seconds=$(echo "$figures" | sed -n 's/^peak \([0-9]*\) kB, \([0-9.]*\) s$/\2/p')
    [ -n "$peak" ] && [ "$peak" -lt 65536 ] || fail "$who's insertion took $figures"
    [ "$kept" -eq 251 ] || fail "$who's insertion left a kept file of $kept bytes"
    awk "BEGIN { exit !($seconds < 10) }" || fail "$who's insertion took $seconds s"
done

if [ $failures -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "every planted file left alone"
