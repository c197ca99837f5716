#!/usr/bin/env bash
# Builds the command-line solver and prints today's solution.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset native >/dev/null
cmake --build --preset native --target datumstafel-cli >/dev/null
status=0
build/native/tools/datumstafel-cli "$@" || status=$?
# 1 only says that the date has no cover: the software worked.
[[ $status -le 1 ]]
