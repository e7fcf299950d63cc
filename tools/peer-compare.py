#!/usr/bin/env python3
"""The game's engine side by side with the Godot 3.2 performance peer on the single run's streaming track.

    tools/peer-compare.py [PEER_DIR] [--rounds 5] [--game build/swapline] [--extra KIND=N]

PEER_DIR is the peer's folder (main.gd, run.sh, speed.txt); without it, ../shared/peers/godot from
the repository root. Each round runs, one after the other: the game's streaming bot run (600 s of game
time, seed 1, orange milestone out of reach), the peer with Bullet, the peer with its own physics.
For each it measures the loop's wall time and CPU time (utime+stime of the process over the loop,
start-up excluded) and prints them per physics step (75 a second), then min/median/max over the
rounds and the peer/game ratios per round.

--extra carried=N | scripted=N | inert=N adds the scaling extras: the peer gets extra_areas,
extra_scripted or extra_spatial; the game side is then bench_bench_scaling (next to the game binary)
with the same extras, whose frame (60 a second) is turned into a cost per step (x 60/75). Its CPU is
not measured apart, so only wall ratios are printed.

Needs godot3-server (Debian package; tools/ensure-deps.sh --peer installs it).
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SECONDS = 600
STEPS = SECONDS * 75
TICK = os.sysconf('SC_CLK_TCK')
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The saved state of the peer's speed trace: the same as the peer's compare.py.
PREFS = ["Music 1", "Sound 1", "SpeedUpMaxNum 2", "ShildNum 0", "ElectricityNum 3", "ExtraChanceNum 0",
         "ExteaHeartsNum 0", "BombNum 1", "ColorInverterNum 1", "BumpNum 1", "AutorunTime 15",
         "TotalCoins 200", "BestScore 30"]
STREAM = (''.join(f'pref int {p}\n' for p in PREFS)
          + 'set SceneManager.ScoreLimitations 30,70,200,1000000\nscene "Level 1"\nframes 1\ndump\nbot on 1\n'
          + f'run {SECONDS}\ndump\n')
PEER_EXTRA = {'carried': 'extra_areas', 'scripted': 'extra_scripted', 'inert': 'extra_spatial'}
BENCH_EXTRA = {'carried': 'Carried', 'scripted': 'Scripted', 'inert': 'Inert'}


def cpu_seconds(pid):
    fields = open(f'/proc/{pid}/stat').read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def timed(cmd, start, end, env=None):
    """Runs cmd; wall and CPU from the line matching start to the next matching end; and that line."""
    process = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    t0 = c0 = t1 = c1 = None
    last = None
    for line in process.stdout:
        if t0 is None and re.search(start, line):
            t0, c0 = time.perf_counter(), cpu_seconds(process.pid)
            continue
        if t0 is not None and re.search(end, line):
            t1, c1 = time.perf_counter(), cpu_seconds(process.pid)
            last = line
            break
    for _ in process.stdout:
        pass
    status = process.wait()
    if t1 is None:
        sys.exit(f'peer-compare: {cmd[0]} ended (status {status}) before its loop was measured')
    return t1 - t0, c1 - c0, last


def game(binary, script):
    wall, cpu, _ = timed([binary, '--headless', '--seed', '1', '--script', script], rb'^\{"frame"', rb'^\{"frame"')
    return wall, cpu


def game_extra(bench, kind, count):
    out = subprocess.run([bench, f'--benchmark_filter=BM_StreamingTrackFrame/{BENCH_EXTRA[kind]}/extra:{count}/',
                          '--benchmark_format=json', '--benchmark_min_time=1'],
                         check=True, capture_output=True, text=True).stdout
    frame = json.loads(out)['benchmarks'][0]['frame']  # seconds per frame
    return frame * STEPS * 60 / 75, None


def peer(folder, home, engine, extra):
    with open(os.path.join(folder, 'override.cfg'), 'w') as cfg:
        cfg.write(f'[application]\nrun/low_processor_mode_sleep_usec=0\n[physics]\n3d/physics_engine="{engine}"\n')
    cmd = ['godot3-server', '--path', folder, '--fixed-fps', '75', '--', f'seconds={SECONDS}',
           'trace=res://speed.txt', 'filler=165']
    if extra:
        cmd.append(f'{PEER_EXTRA[extra[0]]}={extra[1]}')
    _, cpu, line = timed(cmd, rb'^PEER start', rb'^PEER steps=', dict(os.environ, HOME=home))
    os.remove(os.path.join(folder, 'override.cfg'))
    return int(re.search(rb'loop_us=(\d+)', line).group(1)) / 1e6, cpu


def spread(values):
    return f'min={min(values):.2f} median={statistics.median(values):.2f} max={max(values):.2f}'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('peer', nargs='?', default=os.path.join(ROOT, '..', 'shared', 'peers', 'godot'))
    parser.add_argument('--rounds', type=int, default=5)
    parser.add_argument('--game', default=os.path.join(ROOT, 'build', 'swapline'))
    parser.add_argument('--extra', help='carried=N, scripted=N or inert=N')
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.peer, 'main.gd')):
        sys.exit(f'peer-compare: no peer at {args.peer} (give its folder)')
    if not shutil.which('godot3-server'):
        sys.exit('peer-compare: godot3-server is missing (tools/ensure-deps.sh --peer)')
    extra = None
    if args.extra:
        kind, _, count = args.extra.partition('=')
        if kind not in PEER_EXTRA or not count.isdigit():
            sys.exit('peer-compare: --extra takes carried=N, scripted=N or inert=N')
        extra = (kind, int(count))

    work = tempfile.mkdtemp(prefix='swapline-peer-')
    try:
        # A copy of the peer, so that its settings can be written even where its folder is read-only.
        folder = os.path.join(work, 'peer')
        shutil.copytree(args.peer, folder)
        home = os.path.join(work, 'home')
        os.makedirs(home)
        script = os.path.join(work, 'stream.qa')
        with open(script, 'w') as f:
            f.write(STREAM)
        bench = os.path.join(os.path.dirname(os.path.abspath(args.game)), 'bench_bench_scaling')

        rows = {'game': [], 'godot_bullet': [], 'godot_physics': []}
        for r in range(args.rounds):
            load = open('/proc/loadavg').read().split()[0]
            rows['game'].append(game_extra(bench, *extra) if extra else game(args.game, script))
            rows['godot_bullet'].append(peer(folder, home, 'DEFAULT', extra))
            rows['godot_physics'].append(peer(folder, home, 'GodotPhysics', extra))
            cells = []
            for name, runs in rows.items():
                wall, cpu = runs[-1]
                cells.append(f'{name}: wall_us/step={wall * 1e6 / STEPS:.2f}'
                             + (f' cpu_us/step={cpu * 1e6 / STEPS:.2f}' if cpu is not None else ''))
            print(f'round {r + 1} load={load} ' + ' '.join(cells), flush=True)

        print(f'track: streaming, {SECONDS} s, {STEPS} steps' + (f', extra {extra[0]}={extra[1]}' if extra else ''))
        for name, runs in rows.items():
            line = f'{name}: wall_us_per_step {spread([w * 1e6 / STEPS for w, _ in runs])}'
            if all(c is not None for _, c in runs):
                line += f'; cpu_us_per_step {spread([c * 1e6 / STEPS for _, c in runs])}'
            print(line)
        for name in ('godot_bullet', 'godot_physics'):
            line = f'ratio {name}/game per round: wall {spread([p[0] / g[0] for p, g in zip(rows[name], rows["game"])])}'
            if not extra:
                line += f'; cpu {spread([p[1] / g[1] for p, g in zip(rows[name], rows["game"])])}'
            print(line)
        print(f'load after: {open("/proc/loadavg").read().strip()} ({os.cpu_count()} cores)')
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
