#!/usr/bin/env python3
"""What a windowed "Main" costs while it runs: CPU time and resident size of the game process,
measured from outside it over a fixed real time, with the window focused, behind another
window (unfocused) and minimised, and the gold the battle earned per real minute in each.

Each mode gets its own virtual display (Xvfb) with a window manager (openbox); xdotool
minimises the window, and a small window of this script's own takes the focus for the
unfocused mode. The game starts as a new player straight in "Main" (--start-scene) with a fixed
seed and the software renderer; after it settles, the process's CPU time (/proc/PID/stat) is
read at the start and the end of the measured time, its resident size (VmRSS, VmHWM) at the
end. The gold comes from the save file once the game has stopped (SIGTERM, a normal exit).

    python3 tools/window_cost/window_cost.py --runs 3 --seconds 60

Needs Xvfb, openbox and xdotool (bash scripts/setup.sh --window-tools installs them).
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOLS = ("Xvfb", "openbox", "xdotool", "xprop")
MODES = ("focused", "unfocused", "minimised")
GOALS = {"focused": 0.25, "unfocused": 0.03, "minimised": 0.03}
GOAL_RESIDENT_MB = 100
GOLD_TAG = "SavedData.txt?tag=_goldCount"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime


def resident_mb(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024
    return values["VmRSS"], values["VmHWM"]


def stored_gold(data_dir):
    with sqlite3.connect(f"file:{data_dir / 'save.db'}?mode=ro", uri=True) as db:
        row = db.execute("SELECT value FROM save_values WHERE identifier = ?", (GOLD_TAG,)).fetchone()
    return row[0] if row else None


class FocusThief:
    """A plain X window of this process: mapped, the window manager gives it the focus."""

    def __init__(self, display_name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XCreateSimpleWindow.restype = ctypes.c_ulong
        self.x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
            [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        self.x.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        root = self.x.XDefaultRootWindow(self.display)
        self.window = self.x.XCreateSimpleWindow(self.display, root, 600, 100, 300, 300, 0, 0, 0)
        self.x.XMapRaised(self.display, self.window)
        self.x.XFlush(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)


class Display:
    """An Xvfb server with openbox on a free display number."""

    def __init__(self):
        # Xvfb picks a free display number itself and says which (-displayfd).
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                        "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as said:
            number = said.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.name)
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root", check=False), 10,
                 "openbox did not start")

    def run(self, *command, check=True):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        if check and done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)}: {done.stderr.strip()}")
        return done.stdout

    def close(self):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait(timeout=10)


def wait_for(condition, seconds, failure):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(0.1)
    raise RuntimeError(failure)


# The menu tutorials, seen: a returning player's "Main" opens on the battle with no dialog.
TUTORIALS = ("Weapon", "Enchant", "MyRoom", "Mercenary")


def prepare_player(game, player, scratch):
    """A data folder with the player the runs start from, and its gold."""
    data = Path(tempfile.mkdtemp(dir=scratch))
    subprocess.run([str(game), "--headless", "--start-scene", "Main", "--seconds", "0", "--data-dir", str(data)],
                   check=True, capture_output=True, timeout=60)
    if player == "new":
        gold = stored_gold(data)
        shutil.rmtree(data)
        return None, gold
    with sqlite3.connect(data / "prefs.db") as prefs:
        prefs.executemany("INSERT OR REPLACE INTO preferences(key, value) VALUES (?, 1)", [(t,) for t in TUTORIALS])
    return data, stored_gold(data)


def measure(game, mode, args, scratch, player):
    display = Display()
    data = Path(tempfile.mkdtemp(dir=scratch))
    if player:
        shutil.copytree(player, data, dirs_exist_ok=True)
    env = dict(display.env)
    if args.renderer == "software":
        env["SDL_RENDER_DRIVER"] = "software"
    command = [str(game), "--data-dir", str(data), "--start-scene", "Main", "--seed", "1"]
    thief = None
    with (scratch / f"game-{mode}.log").open("a") as log:
        process = subprocess.Popen(command, env=env, stdout=log, stderr=log)
    try:
        window = display.run("xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)).split()[0]
        started = time.monotonic()
        if mode == "minimised":
            display.run("xdotool", "windowminimize", "--sync", window)
        elif mode == "unfocused":
            thief = FocusThief(display.name)
            wait_for(lambda: display.run("xdotool", "getwindowfocus", check=False).strip() != window, 10,
                     "the game's window kept the focus")
        else:
            display.run("xdotool", "windowfocus", window, check=False)
            wait_for(lambda: display.run("xdotool", "getwindowfocus", check=False).strip() == window, 10,
                     "the game's window did not get the focus")
        time.sleep(args.settle)
        before, at = cpu_seconds(process.pid), time.monotonic()
        time.sleep(args.seconds)
        after, end = cpu_seconds(process.pid), time.monotonic()
        resident, peak = resident_mb(process.pid)
        focus = display.run("xdotool", "getwindowfocus", check=False).strip()
        state = display.run("xprop", "-id", window, "_NET_WM_STATE", check=False)
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=30)
        stopped = time.monotonic()
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        if thief:
            thief.close()
        display.close()
    gold = stored_gold(data)
    return {
        "mode": mode,
        "cores": (after - before) / (end - at),
        "resident_mb": resident,
        "peak_mb": peak,
        "gold": gold,
        "real_seconds": stopped - started,
        "focused": focus == window,
        "hidden": "_NET_WM_STATE_HIDDEN" in state,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", type=Path, default=ROOT / "build" / "app" / "idlemerge")
    parser.add_argument("--seconds", type=float, default=60, help="measured real seconds (default 60)")
    parser.add_argument("--settle", type=float, default=5, help="seconds after the mode is set before measuring")
    parser.add_argument("--runs", type=int, default=3, help="runs of each mode; medians are reported")
    parser.add_argument("--modes", default=",".join(MODES))
    parser.add_argument("--renderer", choices=("software", "default"), default="software")
    parser.add_argument("--player", choices=("new", "returning"), default="new",
                        help="a new player (the first dialog open over the battle) or a returning one (none)")
    parser.add_argument("--json", type=Path, help="also write every run's figures here")
    args = parser.parse_args()
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        sys.exit(f"window_cost: missing {', '.join(missing)}: run bash scripts/setup.sh --window-tools")
    if not args.game.exists():
        sys.exit(f"window_cost: no game at {args.game} (build it first)")
    modes = args.modes.split(",")
    scratch = Path(tempfile.mkdtemp(prefix="idlemerge-window-cost-"))
    try:
        player, start_gold = prepare_player(args.game, args.player, scratch)
        runs = []
        for _ in range(args.runs):
            # The modes of one run side by side, each on its own display, so they share the
            # machine's state; runs one after another.
            with ThreadPoolExecutor(len(modes)) as pool:
                runs += list(pool.map(lambda mode: measure(args.game, mode, args, scratch, player), modes))
        print(f"{args.player} player, {args.renderer} renderer, {args.seconds:g} s measured after {args.settle:g} s, "
              f"{args.runs} run(s) of each mode")
        report(runs, modes, start_gold)
        if args.json:
            args.json.write_text(json.dumps({"start_gold": start_gold, "runs": runs}, indent=2))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def report(runs, modes, start_gold):
    print(f"{'mode':<10} {'cores':>7} {'resident MB':>12} {'peak MB':>8} {'gold/min':>9}  runs  window")
    verdicts = []
    for mode in modes:
        mine = [r for r in runs if r["mode"] == mode]
        cores = statistics.median(r["cores"] for r in mine)
        resident = max(r["resident_mb"] for r in mine)
        peak = max(r["peak_mb"] for r in mine)
        gold = statistics.median((r["gold"] - start_gold) / r["real_seconds"] * 60 for r in mine)
        seen = {"focused": all(r["focused"] for r in mine), "unfocused": not any(r["focused"] for r in mine),
                "minimised": all(r["hidden"] for r in mine)}[mode]
        print(f"{mode:<10} {cores:7.3f} {resident:12.1f} {peak:8.1f} {gold:9.1f}  {len(mine):4}  "
              f"{'as asked' if seen else 'NOT ' + mode}")
        verdicts.append(f"{mode}: {cores:.3f} cores (goal under {GOALS[mode]}) {'MET' if cores < GOALS[mode] else 'MISSED'}")
        verdicts.append(f"{mode}: {resident:.1f} MB resident (goal under {GOAL_RESIDENT_MB}) "
                        f"{'MET' if resident < GOAL_RESIDENT_MB else 'MISSED'}")
    print("\n".join(verdicts))


if __name__ == "__main__":
    main()
