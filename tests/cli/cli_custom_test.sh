#!/bin/sh
# tarvelle-cli and the player's customized games: games lists them with their
# ids, deal, play, render and rules take them like built-in games, and a record
# that cannot be played is refused by name with exit status 2.
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A program folder of its own, so that its DATA folder is this test's alone.
cp "$1" "$(dirname "$1")/GAMES.DAT" "$(dirname "$1")/tarvelle.hlp" "$(dirname "$1")/TAR.RGF" "$dir/"
cli="$dir/tarvelle-cli"
failures=0
check() {  # name, expected, actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"; echo "  expected: $2"; echo "  actual:   $3"
        failures=$((failures + 1))
    fi
}
# One record of GAM_CUST.DAT: id, name, base id, override; 30 lines with CR LF.
record() {
    printf '%s%-50s%s\r\n%s\r\n' "$1" "$2" "$3" "$4"
    i=2; while [ $i -lt 30 ]; do printf '\r\n'; i=$((i + 1)); done
}
mkdir -p "$dir/DATA"
builtIn=$("$cli" games | wc -l | tr -d ' ')
{ printf '[R-0301]\r\n'; record 8001 "Slow Klondike" 0000 "003-011"; record 8000 "Tight FreeCell" 0001 "0010013"; } \
    > "$dir/DATA/GAM_CUST.DAT"

games=$("$cli" games)
check "built-in games first, then the customized ones by id" "8000	Tight FreeCell
8001	Slow Klondike" "$(printf '%s\n' "$games" | tail -n 2)"
check "every game listed" "$((builtIn + 2))" "$(printf '%s\n' "$games" | wc -l | tr -d ' ')"

check "a customized game deals its base game's table" "$("$cli" deal 0 777)" "$("$cli" deal 8001 777)"
check "three cards a click" "ok
won=N score=-52 deals=1 moves=1 undo=1 redo=0" "$(printf 'click Mazzo\nstate\n' | "$cli" play 8001 777)"
check "three on the waste" "3" "$(printf 'click Mazzo\nshow\n' | "$cli" play 8001 777 | sed -n 3p | awk '{print length($0) / 4}')"

rules=$("$cli" rules 8001)
check "rules of a customized game by id and by name" "$rules" "$("$cli" rules "slow klondike")"
check "its name heads its page" "Slow Klondike" "$(printf '%s\n' "$rules" | head -n 1)"
check "it names its base game" "A customized game of Klondike." "$(printf '%s\n' "$rules" | sed -n 3p)"
case "$rules" in *"turns three cards"*) ;; *) echo "FAIL: the made lines miss the three cards: $rules"; failures=$((failures + 1));; esac
case "$("$cli" rules 8000)" in *"- An empty tableau pile is never filled."*) ;;
    *) echo "FAIL: Tight FreeCell's empty piles"; "$cli" rules 8000; failures=$((failures + 1));; esac

"$cli" render 8001 777 "$dir/shot.png" 800x600 2>/dev/null
check "render draws a customized game" "0" "$?"
[ -s "$dir/shot.png" ] || { echo "FAIL: no picture"; failures=$((failures + 1)); }

# Values out of range: refused with a message that names the game, exit 2.
for bad in "0000011" "001-051" "001***1" "0010019"; do
    { printf '[R-0301]\r\n'; record 8000 "Broken Klondike" 0000 "$bad"; } > "$dir/DATA/GAM_CUST.DAT"
    for command in "deal 8000 1" "play 8000 1" "rules 8000" "render 8000 1 $dir/bad.png"; do
        message=$(echo state | $cli $command 2>&1 >/dev/null)
        status=$?
        check "status of $command with $bad" "2" "$status"
        case "$message" in *"Broken Klondike"*) ;; *) echo "FAIL: $command with $bad: $message"; failures=$((failures + 1));; esac
    done
done
{ printf '[R-0301]\r\n'; record 8000 "Orphan" 0777 "0010011"; } > "$dir/DATA/GAM_CUST.DAT"
check "a base game that is not there" "2" "$("$cli" deal 8000 1 >/dev/null 2>&1; echo $?)"

[ "$failures" -eq 0 ] && echo "all customized-game cli checks passed"
exit "$failures"
