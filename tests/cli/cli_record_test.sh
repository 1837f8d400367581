#!/bin/sh
# tarvelle-cli play --record and stats: the end of a game reaches the current
# player's records as the window records it, and stats reads them back.
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A program folder of its own, so that its DATA folder is this test's alone.
cp "$1" "$(dirname "$1")/GAMES.DAT" "$dir/"
cli="$dir/tarvelle-cli"
line="$2"
failures=0
check() {  # name, expected, actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"; echo "  expected: $2"; echo "  actual:   $3"
        failures=$((failures + 1))
    fi
}
field() {  # the value of a key in a stats line
    printf '%s\n' "$1" | tr '\t' '\n' | sed -n "s/^$2=//p"
}

grep -v '^#' "$line" | "$cli" play 33 4 >/dev/null
check "play without --record writes no records" "" "$(ls "$dir/DATA" | grep STAT)"

grep -v '^#' "$line" | "$cli" play 33 4 --record >/dev/null
echo "move 001 Fila1" | "$cli" play 0 42 --record >/dev/null
log="$dir/DATA/STAT_LOG.DAT"
check "one log line per recorded game" "2" "$(wc -l < "$log" | tr -d ' ')"
check "the won game" "0033Won 01 208 4" "$(sed -n 1p "$log" | cut -c 26-29,113-132 | tr -s ' ' | sed 's/ $//')"
check "the game left unfinished is lost" "0000Lost 01 -52 42" "$(sed -n 2p "$log" | cut -c 26-29,113-132 | tr -s ' ' | sed 's/ $//')"
check "lines of 147 characters and CR LF" "149 149" "$(awk '{printf "%s ", length($0) + 1}' "$log" | sed 's/ $//')"
check "the win tops the hi-scores" "01-01=000208" "$(grep '^01-01=' "$dir/DATA/STAT_SCR.DAT" | head -n 1 | cut -c 1-12)"

stats=$("$cli" stats)
check "stats names the player" "player=Player 1" "$(printf '%s\n' "$stats" | head -n 1)"
scorpion=$(printf '%s\n' "$stats" | grep '^game=33	')
check "Scorpion played, won, best" "1 1 0 1 208" \
    "$(field "$scorpion" played) $(field "$scorpion" won) $(field "$scorpion" lost) $(field "$scorpion" longest_winning) $(field "$scorpion" best_score)"
check "Scorpion's name" "Scorpion" "$(field "$scorpion" name)"
klondike=$("$cli" stats 0 | grep '^game=0	')
check "Klondike lost, the losing streak" "1 0 1 1 0" \
    "$(field "$klondike" played) $(field "$klondike" won) $(field "$klondike" lost) $(field "$klondike" current_losing) $(field "$klondike" best_score)"
check "the total" "total	played=2	won=1	lost=1" "$(printf '%s\n' "$stats" | grep '^total')"
check "the overall score" "208" "$(field "$(printf '%s\n' "$stats" | grep '^overall')" score)"
check "a game never played" "0 0" "$(field "$("$cli" stats 5 | grep '^game=5	')" played) $(field "$("$cli" stats 5 | grep '^total')" played)"
"$cli" stats 9999 >/dev/null 2>&1
check "stats of an unknown game" "2" "$?"

# A replacement cut short leaves its temporary file; the next start removes it.
printf 'half' > "$dir/DATA/rpl0A1B.tmp"
"$cli" stats >/dev/null
check "leftover removed" "" "$(ls "$dir/DATA" | grep '^rpl')"

exit "$failures"
