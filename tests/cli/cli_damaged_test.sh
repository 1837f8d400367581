#!/bin/sh
# tarvelle-cli beside a GAMES.DAT or TAR.RGF cut short or garbled: the file's
# message and status 2, never a crash.
set -u
cli="$1"
folder=$(dirname "$cli")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$cli" "$work/"
tool="$work/$(basename "$cli")"
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# expect NAME MESSAGE-PATTERN COMMAND...: status 2 and the message on standard error.
expect() {
    name=$1; pattern=$2; shift 2
    message=$("$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "$name: status $status"
    case "$message" in *$pattern*) ;; *) fail "$name: message \"$message\"";; esac
}

# The first N bytes of a file of the build.
cut_to() { head -c "$2" "$folder/$1" > "$work/$1"; }
# The file of the build with four bytes at OFFSET overwritten.
garble() { cp "$folder/$1" "$work/$1"; printf '\377\377\377\177' | dd of="$work/$1" bs=1 seek="$2" conv=notrunc 2>/dev/null; }

[ -f "$folder/TAR.RGF" ] || { echo "no TAR.RGF beside $cli"; exit 77; }
cp "$folder/GAMES.DAT" "$work/"
library=$(wc -c < "$folder/TAR.RGF")
# The message names the path in lower case.
lower=$(printf '%s' "$work/tar.rgf" | tr 'A-Z' 'a-z')
for n in 0 6 24 $((library / 2)) $((library - 1)); do
    cut_to TAR.RGF "$n"
    expect "TAR.RGF cut to $n bytes" "Can't find/load $lower" "$tool" render 0 1 "$work/x.png"
done
garble TAR.RGF 8
expect "TAR.RGF with its tree offset overwritten" "Can't find/load" "$tool" render 0 1 "$work/x.png"
[ ! -f "$work/x.png" ] || fail "a picture was drawn without a library"

cp "$folder/TAR.RGF" "$work/"
games=$(wc -c < "$folder/GAMES.DAT")
for n in 0 10 $((games / 2)) $((games * 3 / 4)); do
    cut_to GAMES.DAT "$n"
    for command in "games" "deal 0 1" "render 0 1 $work/x.png"; do
        # shellcheck disable=SC2086
        expect "GAMES.DAT cut to $n bytes: $command" "Cannot find file: $work/GAMES.DAT" "$tool" $command
    done
done

[ "$failures" -eq 0 ] && echo "every damaged file was refused with its message"
exit "$failures"
