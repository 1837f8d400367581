#!/bin/sh
# Runs every fuzz target of a build for a number of seconds from its committed
# seeds (corpus/NAME/). New inputs go to a scratch folder and are dropped; an
# input that makes a fault is kept as FOLDER/crash-NAME-* and the run fails.
#   fuzz/run.sh FOLDER SECONDS
set -u
bin=$1
seconds=$2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
failures=0
for target in "$bin"/fuzz-*; do
    [ -x "$target" ] || continue
    name=${target##*/fuzz-}
    scratch=$(mktemp -d)
    log="$bin/$name.log"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$bin/crash-$name-" "$scratch" "$seeds/$name" >"$log" 2>&1; then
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
