#!/usr/bin/env bash
# Takes the screenshots shown in the README: each screen made visible on a first
# start, in English and in Chinese, rendered headless by the game itself.
# Usage: docs/screens/take.sh [path to the umbrafold binary]
set -euo pipefail
cd "$(dirname "$0")"
game=${1:-../../build/release/umbrafold}
shots() {  # language code, file suffix
    local data script
    data=$(mktemp -d)
    script=$(mktemp)
    cat > "$script" <<SCRIPT
frames 120
screenshot title-$2.png
hide startstage
show floorstage
frames 2
screenshot floor-$2.png
hide floorstage
show startstage
show shopstage
frames 2
screenshot shop-$2.png
hide shopstage
hide startstage
show difficultystage
frames 2
screenshot difficulty-$2.png
hide difficultystage
show upgrade2stage
frames 2
screenshot skills-$2.png
hide upgrade2stage
show startstage
hide menustage
show totgamestage
show UIinfostage
frames 2
screenshot infopanel-$2.png
hide UIinfostage
show winfailstage
frames 2
screenshot result-$2.png
SCRIPT
    SDL_AUDIODRIVER=dummy "$game" --headless --mute --lang "$1" --data-dir "$data" --script "$script"
    rm -rf "$data" "$script"
}
shots en-US eng
shots zh-CN chn
# The board of a sample battle, built by the board-units test from the game's own
# records (the battle start does not exist yet), kept here as board.png.
UMBRAFOLD_SCREENS_DIR="$PWD" SDL_AUDIODRIVER=dummy "$(dirname "$game")/umbrafold_tests" \
    --gtest_filter='BoardPictureTest.*' >/dev/null
