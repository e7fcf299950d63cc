#!/usr/bin/env bash
# tools/screenshots.sh DIR [SWAPLINE]
#
# Takes a screenshot of every screen of the game into DIR, one PNG per screen named after it, so
# that a person can look at them all at once. Each screen is a QA script played by
# `swapline --screenshot` (SWAPLINE, default build/swapline) on a fresh store. Without a display
# it starts a virtual one (Xvfb) for the time it runs.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: tools/screenshots.sh DIR [SWAPLINE]" >&2
    exit 2
fi
out=$1
game=${2:-build/swapline}
if [ ! -x "$game" ]; then
    echo "tools/screenshots.sh: no game at $game (make build first)" >&2
    exit 2
fi
mkdir -p "$out"

xvfb=""
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x2048x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
        break
    done
fi
cleanup() { if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi; }
trap cleanup EXIT

# A run past its help pages; a fight reached by the computer player from just below the milestone.
# The store a player has after the menu's first start, with a best score past the first-run help.
run='pref int BestScore 30
pref int TotalCoins 1000
pref int ElectricityNum 3
pref int SpeedUpMaxNum 2
scene "Level 1"'
firstRun='pref int TotalCoins 1000
scene "Level 1"'
menu='run 2.5'
# The computer player reaches the orange milestone from just below it; the fight stands about 16 s
# later, and its fires are spent some 8 s after that.
fight="$run
run 5.5
set SceneManager.Score 495
bot on"
# The end of a run as a player meets it: with one heart left, the computer player at skill 0 takes
# a wrong cube 22.5 s later (seed 1), so the hearts and the runners show it as they would; a second
# after it the runner dies, past its first milestone, and three seconds after it the offer to go on
# shows (the computer player would decline it, so it stops first).
over="$run
run 4
set SceneManager.Score 40
set SceneManager.Lifes 1
bot on 0
run 23.5
bot off"
offer="$over
run 2.5"

failed=0
shoot() {  # NAME SCRIPT
    local name=$1 script=$2
    if printf '%s\n' "$script" | "$game" --screenshot "$out/$name.png" --script - --seed 1 \
        --now "01/15/2027 10:00:00" >/dev/null 2>"$out/$name.log"; then
        rm -f "$out/$name.log"
    else
        echo "$name: the script did not hold (see $out/$name.log)" >&2
        failed=1
    fi
}

shoot 01-menu "$menu"
shoot 02-settings "$menu
press SettingBtn
run 1"
shoot 03-help-1 "$menu
press HelpBtn
run 1"
shoot 04-help-2 "$menu
press HelpBtn
run 1
press \"Help Page 1 Next\"
run 1"
shoot 05-help-3 "$menu
press HelpBtn
run 1
press \"Help Page 1 Next\"
run 1
press \"Help Page 2 Next\"
run 1"
shoot 06-play "$menu
press PlayBtn
run 1"
shoot 07-rival "$menu
press PlayBtn
run 1
press MultipleGameBtn
run 1"
shoot 08-shop "$menu
press ShopBtn
run 1"
shoot 09-gift-code "$menu
press ShopBtn
run 1
press PlusBtn
run 1"
shoot 10-wheel-ready "$menu
press ChanceBtn
run 1"
shoot 11-wheel-spinning "$menu
press ChanceBtn
run 1
press TurnButton
run 1.5"
shoot 12-wheel-prize "$menu
press ChanceBtn
run 1
press TurnButton
run 20"
shoot 13-wheel-counting "$menu
press ChanceBtn
run 1
press TurnButton
run 20
press WinCloseBtn
run 1"
shoot 14-run-help "$firstRun
run 1"
shoot 15-countdown "$run
run 1.5"
shoot 16-running "$run
run 6"
shoot 17-gauge "$run
run 5.5
hold SpeedButton
run 6"
shoot 18-ratio-rise "$run
run 5.5
hold SpeedButton
run 23"
shoot 19-heart-loss "$run
run 5.5
set SceneManager.Lifes 2
run 0.15"
shoot 20-purple "$run
run 5.5
set SceneManager.Score 27
bot on
run 6"
shoot 21-green "$run
run 5.5
set SceneManager.Score 67
bot on
run 6"
shoot 22-black "$run
run 5.5
set SceneManager.Score 197
bot on
run 8"
shoot 23-pause "$run
run 5
press PauseButton
run 0.5"
shoot 24-game-over "$over"
shoot 25-continue-pay "$offer"
# Without the coins to pay, the offer is the video alone.
shoot 26-continue-video "${offer/TotalCoins 1000/TotalCoins 0}"
shoot 27-no-video "ads fill off
$offer
press PayCoinWatchButton
run 3"
# The results as their numbers stand: the best before, the run's score and the balance (a result
# under the second milestone earns no diamonds, so the count that follows only clears the score).
shoot 28-results "$offer
press PayCoinCancelButton
run 6.5"
shoot 29-fight-help "$fight
run 12
bot off
run 6"
shoot 30-fight "$fight
run 19"
shoot 31-fight-end "$fight
run 24.5
bot off
run 5"

# The versus run: the race, its power-up panels with a zone of stones placed, the auto-run, and
# both endings.
race='pref text HardshipLevel Medium
scene "Level 2"'
shoot 32-race-countdown "$race
run 2"
shoot 33-race "$race
run 8"
shoot 34-race-panels-stones "$race
run 6
press PowerUpButtons.OnClick_Fight_Btn
run 1
press PowerUpController.OnClick_StonsBtn
run 1"
shoot 35-race-auto-run "$race
run 6
press PowerUpController.OnClick_AutoRun
run 3"
shoot 36-race-won "$race
run 6
set SceneManager3.Lifes 0
run 5"
shoot 37-race-lost "$race
run 6
set SceneManager2.Lifes 0
run 5"

echo "screenshots in $out"
exit $failed
