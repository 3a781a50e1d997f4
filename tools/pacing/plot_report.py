#!/usr/bin/python3
"""Draws the plots of an autoplay report from its timeline.csv.

    /usr/bin/python3 tools/pacing/plot_report.py REPORT_DIR [--block N]

REPORT_DIR is the folder that `idlemerge --headless --autoplay ... --report DIR`
wrote.  The script reads DIR/timeline.csv (and the walls of DIR/pacing.txt when
it is there) and writes into the same folder:

    stage_weapon.png   stage, boss stage and weapon level over game time
    gold_gems.png      gold and gems over game time
    stage_blocks.png   minutes spent in each block of N stages

It needs matplotlib (Debian: python3-matplotlib); started by another python
that lacks it, the script runs itself again under /usr/bin/python3.  A malformed CSV is refused
with a message naming the line, and nothing is drawn.
"""

import argparse
import csv
import os
import sys

COLUMNS = ["game_seconds", "stage", "boss_stage", "gold", "gems", "weapon_level",
           "enchant_total", "mercenary_levels", "costumes", "dps"]
DPI = 100
SIZE = (9, 5)


class ReportError(Exception):
    pass


def number(text, where, column):
    try:
        value = float(text)
    except ValueError:
        raise ReportError("%s: column %s is not a number: %r" % (where, column, text)) from None
    if value != value or value in (float("inf"), float("-inf")):
        raise ReportError("%s: column %s is not a finite number: %r" % (where, column, text))
    return value


def read_timeline(path):
    """Columns of the timeline as lists of numbers, checked row by row."""
    if not os.path.isfile(path):
        raise ReportError("%s: no such file" % path)
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    while rows and not any(field.strip() for field in rows[0]):
        rows.pop(0)
    if not rows:
        raise ReportError("%s: empty file, expected a header row" % path)
    header = [name.strip() for name in rows[0]]
    missing = [name for name in COLUMNS if name not in header]
    if missing:
        raise ReportError("%s line 1: header lacks column(s) %s" % (path, ", ".join(missing)))
    data = {name: [] for name in header}
    for n, row in enumerate(rows[1:], start=2):
        if not row:
            continue
        where = "%s line %d" % (path, n)
        if len(row) != len(header):
            raise ReportError("%s: expected %d fields, found %d" % (where, len(header), len(row)))
        for name, text in zip(header, row):
            data[name].append(number(text.strip(), where, name))
        times = data["game_seconds"]
        if len(times) > 1 and times[-1] <= times[-2]:
            raise ReportError("%s: game_seconds %g does not follow %g" % (where, times[-1], times[-2]))
    if not data["game_seconds"]:
        raise ReportError("%s: header only, no rows" % path)
    return data


def read_walls(path):
    """Stages of the walls that pacing.txt lists ("wall_stage S" lines or a "walls" list)."""
    walls = []
    if not os.path.isfile(path):
        return walls
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2 or not parts[0].startswith("wall"):
                continue
            if parts[0] == "walls":
                parts = parts[2:]   # "walls COUNT stage stage ..."
            else:
                parts = parts[1:]
            for p in parts:
                try:
                    walls.append(int(float(p.strip(","))))
                except ValueError:
                    pass
    return walls


def pick_block(highest_stage):
    """Stages per bar: about 10 to 100 bars whatever the reach of the run."""
    for block in (10, 50, 100, 500, 1000):
        if highest_stage / block <= 100:
            return block
    return 5000


def minutes_per_block(data, block):
    """Game minutes spent at the stages of each block, from the time to the next row."""
    times, stages = data["game_seconds"], data["stage"]
    spent = {}
    for i, stage in enumerate(stages):
        step = times[i + 1] - times[i] if i + 1 < len(times) else (times[i] - times[i - 1] if i else 60.0)
        first = int((max(stage, 1) - 1) // block) * block + 1
        spent[first] = spent.get(first, 0.0) + step / 60.0
    return sorted(spent.items())


def hours(data):
    return [t / 3600.0 for t in data["game_seconds"]]


def plot_stage_weapon(plt, data, walls, out):
    fig, ax = plt.subplots(figsize=SIZE)
    t = hours(data)
    ax.plot(t, data["stage"], label="stage", color="tab:blue")
    ax.plot(t, data["boss_stage"], label="boss stage", color="tab:cyan", linestyle="--")
    for wall in sorted(set(walls)):
        ax.axhline(wall, color="tab:red", linewidth=0.8, alpha=0.6)
    ax.set_xlabel("game hours")
    ax.set_ylabel("stage")
    right = ax.twinx()
    right.step(t, data["weapon_level"], where="post", label="weapon level", color="tab:orange")
    right.set_ylabel("weapon level")
    lines = ax.get_legend_handles_labels()
    more = right.get_legend_handles_labels()
    ax.legend(lines[0] + more[0], lines[1] + more[1], loc="upper left")
    ax.set_title("Stage and weapon level" + (" (red: walls)" if walls else ""))
    ax.grid(alpha=0.3)
    save(plt, fig, out)


def plot_gold_gems(plt, data, out):
    fig, ax = plt.subplots(figsize=SIZE)
    t = hours(data)
    ax.plot(t, [max(g, 1.0) for g in data["gold"]], label="gold", color="goldenrod")
    ax.set_yscale("log")
    ax.set_xlabel("game hours")
    ax.set_ylabel("gold (log)")
    right = ax.twinx()
    right.plot(t, data["gems"], label="gems", color="tab:purple")
    right.set_ylabel("gems")
    lines = ax.get_legend_handles_labels()
    more = right.get_legend_handles_labels()
    ax.legend(lines[0] + more[0], lines[1] + more[1], loc="upper left")
    ax.set_title("Gold and gems held")
    ax.grid(alpha=0.3)
    save(plt, fig, out)


def plot_stage_blocks(plt, data, block, out):
    spent = minutes_per_block(data, block)
    fig, ax = plt.subplots(figsize=SIZE)
    ax.bar([first for first, _ in spent], [m for _, m in spent], width=block * 0.9, align="edge",
           color="tab:green")
    ax.set_xlabel("stage (blocks of %d)" % block)
    ax.set_ylabel("game minutes spent")
    ax.set_title("Time spent per block of %d stages" % block)
    ax.grid(alpha=0.3, axis="y")
    save(plt, fig, out)


def save(plt, fig, out):
    fig.tight_layout()
    fig.savefig(out, dpi=DPI)
    plt.close(fig)


def load_pyplot():
    try:
        import matplotlib
    except ImportError:
        raise ReportError("matplotlib is missing (Debian: apt-get install python3-matplotlib; "
                          "run with /usr/bin/python3)") from None
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    return plt


def plot_report(folder, block=None):
    """Writes the three PNGs into folder; returns their paths."""
    data = read_timeline(os.path.join(folder, "timeline.csv"))
    walls = read_walls(os.path.join(folder, "pacing.txt"))
    block = block or pick_block(max(data["stage"]))
    plt = load_pyplot()
    outputs = [os.path.join(folder, name) for name in ("stage_weapon.png", "gold_gems.png", "stage_blocks.png")]
    plot_stage_weapon(plt, data, walls, outputs[0])
    plot_gold_gems(plt, data, outputs[1])
    plot_stage_blocks(plt, data, block, outputs[2])
    return outputs


SYSTEM_PYTHON = "/usr/bin/python3"


def use_system_python_for_matplotlib():
    """A python of its own (pyenv, venv) often lacks the Debian matplotlib: run again under Debian's."""
    try:
        import matplotlib  # noqa: F401
        return
    except ImportError:
        pass
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, os.path.abspath(__file__)] + sys.argv[1:])


def main(argv=None):
    if argv is None:
        use_system_python_for_matplotlib()
    parser = argparse.ArgumentParser(description="Plots of an autoplay report folder.")
    parser.add_argument("folder", help="the --report folder holding timeline.csv")
    parser.add_argument("--block", type=int, default=None, help="stages per bar of stage_blocks.png")
    args = parser.parse_args(argv)
    if args.block is not None and args.block <= 0:
        parser.error("--block must be positive")
    try:
        for path in plot_report(args.folder, args.block):
            print("wrote " + path)
    except ReportError as error:
        print("plot_report: " + str(error), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
