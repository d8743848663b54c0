#!/usr/bin/env bash
# Takes the screenshots shown in the README, in English and in Chinese, rendered
# headless by the game itself: the title and its settings on a first start, then the
# level and difficulty screens reached by taps on a game with some floors and levels won,
# and from the unit list a boss's skill panel.
# Usage: docs/screens/take.sh [path to the umbrafold binary]
set -euo pipefail
cd "$(dirname "$0")"
game=${1:-../../build/release/umbrafold}
run() {  # language code, data folder, script text
    local script
    script=$(mktemp)
    printf '%s\n' "$3" > "$script"
    SDL_AUDIODRIVER=dummy "$game" --headless --mute --lang "$1" --data-dir "$2" --script "$script"
    rm -f "$script"
}
# A new game's player data with the first six floors won (stars and tiers), two encounter
# levels won and bosses 2 and 5 owned.
progress() {
    python3 -c '
import json, sys
p = json.load(sys.stdin)["playdata"]
for floor, (stars, tier) in enumerate([(3, 2), (3, 1), (2, 0), (1, 0), (3, 0), (0, 0)]):
    p[1][floor], p[2][floor] = stars, tier
p[3][0], p[9][0], p[3][1] = 3, 2, 1
for boss in ("2", "5"):
    p[4][boss] = p[4]["0"]
print(json.dumps(p, separators=(",", ":")))'
}
shots() {  # language code, file suffix
    local data playdata
    data=$(mktemp -d)
    run "$1" "$data" "frames 120
screenshot title-$2.png
tap setting
frames 40
screenshot settings-$2.png"
    playdata=$(run "$1" "$data" "frames 60
store Umbrafoldsysinfo" | progress)
    run "$1" "$data" "set Umbrafoldsysinfo playdata $playdata
frames 120
set Umbrafoldsysinfo kunnan false
set Umbrafoldsysinfo addnum 57
tap rank
frames 40
screenshot rank-$2.png
tap rankstageclose
frames 40
tap start
frames 40
screenshot floor-$2.png
tap floorbg1
frames 40
tap floorhero1
tap difficultybutton1
frames 2
screenshot difficulty-$2.png
tap difficultystageclose
frames 40
tap floorstageclose
frames 40
tap encounterstart
frames 40
screenshot encounters-$2.png
tap floor2bg0
frames 40
tap difficulty2button2
frames 2
screenshot encounter-$2.png
tap difficulty2stageclose
frames 40
tap floor2stageclose
frames 40
tap otherstart
frames 40
tap floor2bg0
frames 40
screenshot challenge-$2.png
tap difficulty2stageclose2
frames 40
tap up2
frames 40
tap upgraboss2
frames 40
screenshot skills-$2.png"
    rm -rf "$data"
    battle "$1" "$2"
}
# A new game that owns the first monster, so that the core has something to summon.
summoner() {
    python3 -c '
import json, sys
p = json.load(sys.stdin)["playdata"]
p[5]["0"] = [p[4]["0"][1]] * 4
print(json.dumps(p, separators=(",", ":")))'
}
battle() {  # language code, file suffix: floor 1 begun by taps, its core selected; then a
            # monster summoned and walked until it is out of moves, a summon refused for gold,
            # and the boss chosen
    local data playdata
    data=$(mktemp -d)
    playdata=$(run "$1" "$data" "frames 60
store Umbrafoldsysinfo" | summoner)
    run "$1" "$data" "set Umbrafoldsysinfo playdata $playdata
frames 120
tap start
frames 40
tap floorbg0
frames 40
tap difficultybutton0
tap floorhero0
tap fight
frames 90
tap buildingstage0
frames 40
screenshot battle-$2.png
tap uibuildstage2
frames 40
tap move245
frames 60
tap mobstage1
frames 40
tap move228
frames 40
tap move211
frames 15
screenshot hints-$2.png
frames 60
tap buildingstage0
frames 40
tap uibuildstage2
frames 40
tap move245
frames 8
screenshot refusal-$2.png
frames 120
tap mobstage0
frames 40
screenshot infopanel-$2.png"
    rm -rf "$data"
}
shots en-US eng
shots zh-CN chn
# The board of a sample battle, built by the board-units test from the game's own
# records (the battle start does not exist yet), kept here as board.png; and floor 1 a moment
# into the heroes' phase, kept as heroes.png; the boss's blow on a recruit that strikes
# back, both numbers rising, kept as strike-back.png; and the boss's first skill chosen
# by taps, its reach and its hero marked, kept as skill.png.
UMBRAFOLD_SCREENS_DIR="$PWD" SDL_AUDIODRIVER=dummy "$(dirname "$game")/umbrafold_tests" \
    --gtest_filter='BoardPictureTest.*:HeroPhasePictureTest.*:BattleHooksPictureTest.*:SkillViewPictureTest.*' \
    >/dev/null
# The shop, as it opens and with a selection, and the treasure box are reached in a
# running game: the test that walks through them renders each step into this folder.
UMBRAFOLD_SCREENS_DIR="$PWD" SDL_AUDIODRIVER=dummy "$(dirname "$game")/umbrafold_tests" \
    --gtest_filter='ShopPicturesTest.*' >/dev/null
# The win and fail screens of a first-floor battle, the unit list, the skill panel and
# the relic screen, each reached through the game's own calls, in both languages.
UMBRAFOLD_SCREENS_DIR="$PWD" SDL_AUDIODRIVER=dummy "$(dirname "$game")/umbrafold_tests" \
    --gtest_filter='*ProgressPictureTest.*' >/dev/null
