#!/bin/sh
# Runs every fuzz target of a build for a number of seconds from its committed
# seeds (corpus/NAME/, with NAME.dict when there is one). New inputs go to a
# scratch folder and are dropped; an input that makes a fault is kept as
# FOLDER/crash-NAME-* and the run fails.
#   fuzz/run.sh FOLDER SECONDS
set -u
bin=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
failures=0
for target in "$bin"/*Fuzz; do
    [ -x "$target" ] || continue
    name=${target##*/}
    scratch=$(mktemp -d)
    log="$bin/$name.log"
    dict=""
    [ -f "$here/$name.dict" ] && dict="-dict=$here/$name.dict"
    # shellcheck disable=SC2086
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 $dict \
            -artifact_prefix="$bin/crash-$name-" "$scratch" "$here/corpus/$name" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz $name: ${runs:-?} inputs in ${seconds}s, no fault"
    else
        echo "fuzz $name: FAULT (log $log)"
        tail -n 40 "$log"
        failures=$((failures + 1))
    fi
    rm -rf "$scratch"
done
[ "$failures" -eq 0 ]
