#!/bin/sh
# The play session's save and open commands: a game saved in one session opens
# in another as it was; a damaged or missing file is an error and the game goes on.
set -u
cli="$1"
failures=0
check() {  # name, expected, actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"; echo "  expected: $2"; echo "  actual:   $3"
        failures=$((failures + 1))
    fi
}
play() {  # game, number, commands (one a line)
    printf '%s\n' "$3" | "$cli" play "$1" "$2" 2>/dev/null
}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
saved="$dir/a saved game.gam"

check "save answers ok" "ok
ok
ok
ok
won=N score=-47 deals=1 moves=2 undo=3 redo=0" "$(play 0 777 "click Mazzo
dblclick 001
click Mazzo
save $saved
state")"
shown=$(play 0 777 "click Mazzo
dblclick 001
click Mazzo
show" | tail -n +4)
check "open replaces the game in progress" "ok
won=N score=-47 deals=1 moves=2 undo=3 redo=0" "$(play 1 5 "open $saved
state")"
check "the opened table is the saved one" "$shown" "$(play 1 5 "open $saved
show" | tail -n +2)"
check "the opened game plays on and undoes its saved steps" "ok
ok
ok
ok
won=N score=-52 deals=1 moves=0 undo=0 redo=3" "$(play 1 5 "open $saved
undo
undo
undo
state")"

printf 'not a saved game\r\n' > "$dir/other.gam"
check "a damaged file is refused and the game goes on" "error: it is not a saved game (its first line does not begin with \"[S-\")
won=N score=-52 deals=1 moves=0 undo=0 redo=0" "$(play 0 777 "open $dir/other.gam
state")"
head -c 300 "$saved" > "$dir/cut.gam"
check "a file cut short is refused" "error: it is cut short: its table ends after 1 of 55 piles" "$(play 0 777 "open $dir/cut.gam")"
check "a missing file is not found" "error: file not found" "$(play 0 777 "open $dir/none.gam")"
check "a file that cannot be written is an error" "error: the file $dir/no/such/folder.gam cannot be written" \
    "$(play 0 777 "save $dir/no/such/folder.gam")"
check "save and open want a file" "error: usage: save FILE
error: usage: open FILE" "$(play 0 777 "save
open")"
check "the refusal names the file on standard error" "1" \
    "$(printf 'open %s\n' "$dir/other.gam" | "$cli" play 0 777 2>&1 >/dev/null | grep -c "other.gam")"

[ "$failures" -eq 0 ] && echo "cli save: all passed" || exit 1
