#!/usr/bin/env python3
"""Measures the race's balance: batch races of the player's side against the computer's pair, at
each skill and hardship level, and the table docs/balance.md shows.

    tools/race-table.py [--binary build/swapline] [--races 100] [--seed 2001] [--max-seconds 600]
                        [--skills 0.5,0.8,1] [--levels Easy,Medium,Hard] [--speed-up-max N]
                        [--jobs N] [--lines FILE]

Every cell plays the same seeds (seed to seed + races - 1). The races of a cell are split over the
jobs, each a `swapline --headless --bot` batch of its own; a batch race depends only on its seed,
so the split changes nothing. --lines keeps every race's JSON line, with its skill and seed added.
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys


def play(binary, skill, level, seed, count, max_seconds, speed_up_max):
    command = [binary, "--headless", "--bot", str(skill), "--scene", "Level 2", "--hardship", level,
               "--runs", str(count), "--seed", str(seed), "--max-seconds", str(max_seconds)]
    if speed_up_max:
        command += ["--speed-up-max", str(speed_up_max)]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    races = []
    for i, text in enumerate(out.splitlines()):
        race = json.loads(text)
        race["skill"] = skill
        race["seed"] = seed + i
        races.append(race)
    return races


def cell_text(races):
    won = sum(r["winner"] == "player" for r in races)
    lost = sum(r["winner"] == "bot" for r in races)
    undecided = len(races) - won - lost
    return f"{round(100 * won / len(races))}% ({lost} lost, {undecided} undecided)"


def hearts_text(races):
    """The hearts each side lost per race, the computer's by what cost them."""
    totals = {}
    for race in races:
        for cause, count in race.get("botHeartsLost", {}).items():
            totals[cause] = totals.get(cause, 0) + count
    bot = ", ".join(f"{cause} {count / len(races):.2f}" for cause, count in sorted(totals.items()))
    player = sum(race.get("playerHeartsLost", 0) for race in races) / len(races)
    return f"computer: {bot} | player: {player:.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/swapline")
    parser.add_argument("--races", type=int, default=100)
    parser.add_argument("--seed", type=int, default=2001)
    parser.add_argument("--max-seconds", type=float, default=600)
    parser.add_argument("--skills", default="0.5,0.8,1")
    parser.add_argument("--levels", default="Easy,Medium,Hard")
    parser.add_argument("--speed-up-max", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--lines")
    args = parser.parse_args()
    skills = args.skills.split(",")
    levels = args.levels.split(",")

    # About two batches a job, so that the jobs stay busy to the end.
    pieces = -(-2 * args.jobs // (len(skills) * len(levels)))
    chunk = max(1, -(-args.races // pieces))
    cells = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {}
        for level in levels:
            for skill in skills:
                for first in range(0, args.races, chunk):
                    count = min(chunk, args.races - first)
                    future = pool.submit(play, args.binary, skill, level, args.seed + first, count,
                                         args.max_seconds, args.speed_up_max)
                    futures[future] = (level, skill)
        for future in concurrent.futures.as_completed(futures):
            cells.setdefault(futures[future], []).extend(future.result())

    if args.lines:
        with open(args.lines, "w") as out:
            for level in levels:
                for skill in skills:
                    for race in sorted(cells[(level, skill)], key=lambda r: r["seed"]):
                        out.write(json.dumps(race) + "\n")

    print(f"{args.races} races a cell, seeds {args.seed} to {args.seed + args.races - 1}, "
          f"at most {args.max_seconds:g} s" + (f", --speed-up-max {args.speed_up_max}" if args.speed_up_max else ""))
    print()
    print("| Hardship | " + " | ".join(f"skill {s}" for s in skills) + " |")
    print("|---|" + "---|" * len(skills))
    for level in levels:
        print(f"| {level} | " + " | ".join(cell_text(cells[(level, s)]) for s in skills) + " |")
    print()
    print("Median race length (s):")
    for level in levels:
        print(f"  {level}: " + ", ".join(f"{statistics.median(r['seconds'] for r in cells[(level, s)]):g}"
                                         for s in skills))
    print()
    print("Hearts lost per race (the computer's by the attack zone its pair ran through):")
    for level in levels:
        for s in skills:
            print(f"  {level}, skill {s}: {hearts_text(cells[(level, s)])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
