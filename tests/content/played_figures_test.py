"""The test player's records read into the balance report's figures: a chapter's entry, builds, completion and
wait, each return's shown income drawn back from its pay and what play earned before it, from the gold."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GENERATOR = os.path.join(ROOT, "content", "tables", "generator")
sys.path.insert(0, GENERATOR)
import played  # noqa: E402
import report  # noqa: E402

MINUTE_COLUMNS = ("minute,chapter,gold,jewels,stars,income_per_min,theoretical_per_min,students,rooms,levels,"
                  "tutorial_step,tasks_done,affordable")


def shown_pay(c, hours, shown):
    """What the game pays for `hours` away at a shown income, by the shipped tables."""
    tables = os.path.join(ROOT, "content", "tables")
    with open(os.path.join(tables, "ShopMallAdmin_Data.json"), encoding="utf-8") as f:
        mall = json.load(f)[0]
    with open(os.path.join(tables, "AppConst_Data.json"), encoding="utf-8") as f:
        consts = json.load(f)
    minutes, prev = 0.0, 0
    for end, divisor in zip(mall["Time"], mall["IncomePro"]):
        minutes += max(0, min(end, hours) - prev) * 60 / divisor
        prev = end
    return round(shown * minutes * consts["OfflineClassRoomCoe"])


def write_play(folder, pay):
    # Chapter 2 entered at minute 226 of the play; a minute row every few minutes, two with nothing affordable.
    events = ["minute,chapter,kind,text,gold",
              "226.00,2,chapter,entered chapter 2,0",
              "227.20,2,build,\"3 rooms open, ClassRoom 2 2\",500",
              "227.20,2,classroom2,second classroom of chapter 2 at minute 1.2 of the chapter,0",
              "227.25,2,upgrade,level ClassRoom ClassRoom_2_1 ClassUpGrade_Btn#0,900",
              "227.29,2,upgrade,level ClassRoom ClassRoom_2_1 ClassUpGrade_Btn#0,950",
              f"246.27,2,offline,offline 35 % of play after 4 h away at minute 20 of chapter 2 ({pay} gold; play 7362 "
              f"a minute),{pay}",
              "240.00,2,upgrade,level ClassRoom ClassRoom_2_2 ClassUpGrade_Btn#0,9000",
              "241.00,2,task,task claimed,10000",
              "247.90,2,build,\"7 rooms open, ClassRoom 3 3\",218400",
              "554.40,2,complete,chapter 2 complete,0"]
    # Ten minutes before the return: 60K more gold in hand, 9K spent and a 10K task reward between.
    gold = {235: 1000, 245: 61000}
    rows = [MINUTE_COLUMNS] + [f"{m},2,{gold.get(m, 100)},0,10,7000.0,24000.0,30,4,14,6,10,{0 if m in (300, 302) else 1}"
                               for m in (227, 235, 245, 300, 302, 400, 554)]
    summary = ["played: 560 game-minutes (9.33 h), chapter 2 at the end", "seed 5 (--seed 5 replays this play)",
               "longest stretch with nothing affordable in chapter 2: 2 min"]
    for name, lines in (("events.csv", events), ("minutes.csv", rows), ("summary.txt", summary)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


class PlayedFigures(unittest.TestCase):
    def test_a_chapter_and_its_return(self):
        pay = shown_pay(2, 4, 24432)
        with tempfile.TemporaryDirectory() as d:
            write_play(d, pay)
            fig = played.figures(*played.read(d))[2]
        self.assertEqual(fig["entered"], 226)
        self.assertEqual(fig["second"], 1.2)
        self.assertEqual(fig["builds"], [1, 22])
        self.assertEqual(fig["complete"], 328)
        self.assertEqual(fig["wait"], 2.0)  # the play's own verdict, from its summary
        (away,) = fig["offline"]
        self.assertEqual((away["minute"], away["hours"], away["share"], away["play"]), (20, 4.0, 35, 7362))
        # The shown income the pay was drawn from comes back out of it.
        self.assertAlmostEqual(away["shown"], 24432, delta=5)
        # What play earned, from the gold: its rise plus what was spent, the task's reward left out.
        self.assertEqual(away["earned"], 5900)
        self.assertEqual(away["earned_share"], round(100 * pay / (5900 * 4 * 60)))

    def test_written_figures_are_what_the_report_reads(self):
        with tempfile.TemporaryDirectory() as d:
            write_play(d, shown_pay(2, 4, 24432))
            out = os.path.join(d, "played.json")
            code = ("import sys, played; played.OUT = sys.argv[2]; sys.argv = sys.argv[:2] + ['--write']; "
                    "sys.exit(played.main())")
            res = subprocess.run([sys.executable, "-c", code, d, out], cwd=GENERATOR, capture_output=True, text=True)
            self.assertEqual(res.returncode, 0, res.stderr)
            with open(out, encoding="utf-8") as f:
                data = json.load(f)
        self.assertEqual(data["play"], {"seed": 5, "minutes": 560})
        self.assertEqual(data["chapters"]["2"]["complete"], 328)
        self.assertEqual(data["chapters"]["2"]["minutes"]["purchases"], 5)

    def test_shown_over_earned_by_stretch(self):
        # Entered at minute 100, complete at 170: rows after the completion and rows that earned nothing are left
        # out, and each stretch gives its rows' median.
        rows = [dict(minute=m, income_per_min=earned, theoretical_per_min=shown) for m, earned, shown in (
            (101, 100, 200), (110, 100, 300), (125, 100, 900), (129, 0, 5000),
            (131, 50, 200), (140, 50, 100), (171, 10, 1000))]
        self.assertEqual(played.shown_over_earned(rows, 100, 170), {"0": 3.0, "30": 3.0})
        self.assertEqual(played.shown_over_earned(rows, 100)["60"], 100.0)

    def test_agreement_within_a_quarter_or_both_small(self):
        cases = [(328, 400, "yes"), (328, 420, "no"), (226, 170, "yes"), (226, 160, "no"),
                 (1, 4, "yes"), (0, 6, "no"), (None, 10, "-")]
        for played_minutes, model, verdict in cases:
            with self.subTest(played=played_minutes, model=model):
                self.assertEqual(report.agrees(played_minutes, model), verdict)


if __name__ == "__main__":
    unittest.main()
