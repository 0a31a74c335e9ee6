#!/usr/bin/env bash
# scripts/check-layers on small trees: it passes a downward tree and names each upward include
# and each folder of game/ outside the order.
#   tests/scripts/CheckLayersTest.sh ROOT
set -uo pipefail

check="$1/scripts/check-layers"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

expect() {  # expect STATUS TEXT: the last run's status and a line of its output
  if [ "$status" != "$1" ] || ! grep -qF -- "$2" <<<"$output"; then
    echo "expected status $1 and \"$2\", got status $status:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

mkdir -p "$tree"/engine/core "$tree"/platform "$tree"/game/core "$tree"/game/screens/goal "$tree"/game/app
echo '#include "engine/core/Log.h"' >"$tree"/game/core/Clock.h
printf '#pragma once\n  #  include "game/core/Clock.h"\n' >"$tree"/game/screens/goal/GoalFlow.h
echo '#include "game/screens/goal/GoalFlow.h"' >"$tree"/game/app/Boot.cpp
echo '#include <vector>' >"$tree"/engine/core/Log.h
output=$(bash "$check" "$tree" 2>&1); status=$?
expect 0 "every include goes downward"

printf '#pragma once\n#include "game/app/Boot.h"\n' >"$tree"/game/core/Clock.h
echo '#include "game/core/Clock.h"' >"$tree"/engine/core/Log.h
output=$(bash "$check" "$tree" 2>&1); status=$?
expect 1 'game/core/Clock.h:2: includes "game/app/Boot.h" from a higher layer'
expect 1 'engine/core/Log.h:1: includes "game/core/Clock.h" from a higher layer'

echo '#include "game/core/Clock.h"' >"$tree"/engine/core/Log.h
mkdir -p "$tree"/game/widgets
echo '' >"$tree"/game/widgets/Gauge.h
output=$(bash "$check" "$tree" 2>&1); status=$?
expect 1 "game/widgets: a folder with no place in the layer order"

exit $((failures > 0))
