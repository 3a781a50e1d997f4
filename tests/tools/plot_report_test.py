"""Checks of tools/pacing/plot_report.py: a small report folder is drawn, a broken one refused."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "tools", "pacing", "plot_report.py")
sys.path.insert(0, os.path.dirname(TOOL))
import plot_report  # noqa: E402

HEADER = "game_seconds,stage,boss_stage,gold,gems,weapon_level,enchant_total,mercenary_levels,costumes,dps"
# Four minutes at stages 1-9, then three stuck at stage 19 before the boss of 20 falls.
ROWS = [
    "0,1,0,10000,900,1,0,0,0,7.5",
    "60,4,0,10500,905,2,1,0,0,9",
    "120,7,0,11000,910,3,2,0,0,12",
    "180,9,0,12000,915,3,3,0,0,12",
    "240,19,10,9000,950,4,5,1,0,20",
    "300,19,10,14000,955,5,6,1,0,25",
    "360,19,10,20000,960,5,6,2,1,31",
    "420,25,20,4000,990,6,8,3,1,40",
]
PNGS = ("stage_weapon.png", "gold_gems.png", "stage_blocks.png")


def write_report(folder, lines, pacing=None):
    with open(os.path.join(folder, "timeline.csv"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    if pacing is not None:
        with open(os.path.join(folder, "pacing.txt"), "w", encoding="utf-8") as f:
            f.write(pacing)


def run_tool(folder, *extra):
    return subprocess.run([sys.executable, TOOL, folder] + list(extra), capture_output=True, text=True)


class PlotReportTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folder = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def test_report_folder_gets_three_pictures(self):
        write_report(self.folder, [HEADER] + ROWS, "first_boss_seconds 240\nwalls 1\nwall_1_stage 20\n")
        result = run_tool(self.folder)
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in PNGS:
            path = os.path.join(self.folder, name)
            with open(path, "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", name)
            self.assertGreater(os.path.getsize(path), 5000, name)

    def test_columns_may_come_in_any_order_with_extra_ones(self):
        order = HEADER.split(",")
        moved = order[::-1] + ["note"]
        lines = [",".join(moved)] + [",".join(r.split(",")[::-1] + ["7"]) for r in ROWS]
        write_report(self.folder, lines)
        data = plot_report.read_timeline(os.path.join(self.folder, "timeline.csv"))
        self.assertEqual(data["stage"], [1, 4, 7, 9, 19, 19, 19, 25])
        self.assertEqual(data["gold"][-1], 4000)

    def test_minutes_per_block_follow_the_stage_of_each_row(self):
        write_report(self.folder, [HEADER] + ROWS)
        data = plot_report.read_timeline(os.path.join(self.folder, "timeline.csv"))
        # Rows at stages 1-9 cover four minutes, 19 three, the last row (25) one more.
        self.assertEqual(plot_report.minutes_per_block(data, 10), [(1, 4.0), (11, 3.0), (21, 1.0)])
        self.assertEqual(plot_report.minutes_per_block(data, 100), [(1, 8.0)])

    def test_block_size_keeps_the_bar_count_readable(self):
        for highest, block in [(25, 10), (1000, 10), (1001, 50), (4800, 50), (9000, 100), (400000, 5000)]:
            self.assertEqual(plot_report.pick_block(highest), block, highest)

    def test_walls_are_read_from_either_form(self):
        cases = [
            ("walls 2\nwall_1_stage 200\nwall_2_stage 300\n", [200, 300]),
            ("walls 2 200 300\n", [200, 300]),
            ("walls 0\nstage_100_seconds 3000\n", []),
        ]
        for text, walls in cases:
            write_report(self.folder, [HEADER] + ROWS, text)
            self.assertEqual(plot_report.read_walls(os.path.join(self.folder, "pacing.txt")), walls, text)

    def test_malformed_timeline_is_refused_with_the_line_and_nothing_drawn(self):
        cases = [
            ("short row", [HEADER, ROWS[0], "60,4,0,10500"], "line 3: expected 10 fields, found 4"),
            ("not a number", [HEADER, ROWS[0], ROWS[1].replace("10500", "lots")],
             "line 3: column gold is not a number: 'lots'"),
            ("not finite", [HEADER, ROWS[0].replace("7.5", "nan")], "line 2: column dps is not a finite"),
            ("missing column", [HEADER.replace(",gems", ""), "0,1,0,10000,1,0,0,0,7.5"],
             "line 1: header lacks column(s) gems"),
            ("time going back", [HEADER, ROWS[1], ROWS[0]], "line 3: game_seconds 0 does not follow 60"),
            ("header only", [HEADER], "header only, no rows"),
            ("empty", [""], "empty file"),
        ]
        for name, lines, message in cases:
            with self.subTest(name):
                write_report(self.folder, lines)
                result = run_tool(self.folder)
                self.assertEqual(result.returncode, 2, name)
                self.assertIn(message, result.stderr)
                self.assertTrue(result.stderr.startswith("plot_report: "), result.stderr)
                for png in PNGS:
                    self.assertFalse(os.path.exists(os.path.join(self.folder, png)), name)

    def test_missing_timeline_and_bad_block_are_refused(self):
        result = run_tool(self.folder)
        self.assertEqual(result.returncode, 2)
        self.assertIn("timeline.csv: no such file", result.stderr)
        write_report(self.folder, [HEADER] + ROWS)
        result = run_tool(self.folder, "--block", "0")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("--block must be positive", result.stderr)


if __name__ == "__main__":
    unittest.main()
