"""The house check on small trees: what it refuses (upward and against the one-way order, relative paths,
folders in no layer, stale allowlist entries, Python import circles) and what it lets through."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECK = os.path.join(ROOT, "tools", "layers", "check.py")

RULES = """
layer engine
engine:
layer frameworks
tables:
core: tables
layer world
world:
layer facilities
living:
services: living
layer app
app:
"""

# The base tree: every include in it goes down or along the one-way order.
BASE = {
    "src/engine/Scene.h": "#pragma once\n",
    "src/tables/Table.h": '#include "engine/Scene.h"\n',
    "src/core/Clock.h": '#include "tables/Table.h"\n#include "engine/Scene.h"\n',
    "src/world/Student.h": '#include "core/Clock.h"\n',
    "src/living/Dorm.h": '#include "world/Student.h"\n',
    "src/services/Canteen.cpp": '#include "Canteen.h"\n#include "living/Dorm.h"\n',
    "src/services/Canteen.h": "#pragma once\n",
    "src/app/main.cpp": '#include "services/Canteen.h"\n#include <vector>\n',
}


class HouseCheck(unittest.TestCase):
    def run_check(self, extra=None, allow="", rules=RULES, args=()):
        with tempfile.TemporaryDirectory() as tree:
            for path, text in {**BASE, **(extra or {})}.items():
                full = os.path.join(tree, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as fh:
                    fh.write(text)
            rules_path, allow_path = os.path.join(tree, "layers.rules"), os.path.join(tree, "crossings.allow")
            with open(rules_path, "w") as fh:
                fh.write(rules)
            with open(allow_path, "w") as fh:
                fh.write(textwrap.dedent(allow))
            run = subprocess.run([sys.executable, CHECK, "--root", tree, "--rules", rules_path, "--allow", allow_path,
                                  *args], capture_output=True, text=True)
            with open(allow_path) as fh:
                self.allow_after = fh.read()
            return run.returncode, run.stdout + run.stderr

    def test_a_tree_that_keeps_the_rules_passes(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn("0 cross the layers", out)

    def test_refused_includes_name_file_line_and_rule(self):
        cases = [  # file, text, the line the check must print
            ("src/core/Wiring.cpp", '#include "engine/Scene.h"\n#include "world/Student.h"\n',
             'src/core/Wiring.cpp:2: "world/Student.h": core may not include world: world (world) sits above core'),
            ("src/world/Walk.cpp", '#include "living/Dorm.h"\n',
             'src/world/Walk.cpp:1: "living/Dorm.h": world may not include living: living (facilities) sits above'),
            ("src/engine/Game.cpp", '#include "tables/Table.h"\n',
             'src/engine/Game.cpp:1: "tables/Table.h": engine may not include tables'),
            ("src/living/Shop.cpp", '#include "services/Canteen.h"\n',
             'src/living/Shop.cpp:1: "services/Canteen.h": living may not include services: services is not among'),
            ("src/tables/Time.cpp", '#include "core/Clock.h"\n',
             'src/tables/Time.cpp:1: "core/Clock.h": tables may not include core'),
            ("src/core/Sneak.cpp", '  #  include "../world/Student.h"\n',
             'src/core/Sneak.cpp:1: "../world/Student.h": core may not include world'),
        ]
        for path, text, expected in cases:
            with self.subTest(path):
                code, out = self.run_check({path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                self.assertEqual(sum("may not include" in line for line in out.splitlines()), 1, out)

    def test_a_folder_in_no_layer_is_refused(self):
        code, out = self.run_check({"src/startup/Boot.cpp": '#include "core/Clock.h"\n'})
        self.assertEqual(code, 1, out)
        self.assertIn("src/startup/: in no layer", out)

    def test_allowlist_entries_let_one_include_or_one_pair_through(self):
        extra = {"src/core/Wiring.cpp": '#include "world/Student.h"\n#include "living/Dorm.h"\n',
                 "src/core/Panels.cpp": '#include "living/Dorm.h"\n'}
        code, out = self.run_check(extra, allow="src/core/Wiring.cpp -> world/Student.h\ncore -> living  # why\n")
        self.assertEqual(code, 0, out)
        self.assertIn("3 cross the layers, 3 of them allowed", out)
        # One include allowed names only that include: the same header from another file is still refused.
        extra["src/core/Other.cpp"] = '#include "world/Student.h"\n'
        code, out = self.run_check(extra, allow="src/core/Wiring.cpp -> world/Student.h\ncore -> living\n")
        self.assertEqual(code, 1, out)
        self.assertIn('src/core/Other.cpp:1: "world/Student.h"', out)

    def test_stale_entries_are_refused_and_prune_drops_only_them(self):
        allow = """\
            # kept: still needed
            src/core/Wiring.cpp -> world/Student.h
            src/core/Gone.cpp -> world/Student.h

            # gone with the move
            core -> services

            # the dormitory
            core -> living
            """
        extra = {"src/core/Wiring.cpp": '#include "world/Student.h"\n',
                 "src/core/Beds.cpp": '#include "living/Dorm.h"\n'}
        code, out = self.run_check(extra, allow=allow)
        self.assertEqual(code, 1, out)
        self.assertIn("crossings.allow:3: src/core/Gone.cpp -> world/Student.h matches no crossing", out)
        self.assertIn("crossings.allow:6: core -> services matches no crossing", out)
        code, out = self.run_check(extra, allow=allow, args=["--prune"])
        self.assertEqual(code, 0, out)
        self.assertEqual(self.allow_after, "# kept: still needed\nsrc/core/Wiring.cpp -> world/Student.h\n\n"
                                           "# the dormitory\ncore -> living\n")

    def test_an_allowed_crossing_that_closes_a_circle_is_reported(self):
        code, out = self.run_check({"src/tables/Hook.cpp": '#include "core/Clock.h"\n'}, allow="tables -> core\n")
        self.assertEqual(code, 0, out)
        self.assertIn("include circle among core, tables, closed by the crossings tables->core 1", out)

    def test_rules_that_cannot_hold_are_refused(self):
        cases = [
            (RULES.replace("tables:", "tables: core"), "the rules run in a circle: core -> tables -> core"),
            (RULES.replace("services: living", "services: world"), "services lists world, which is not in its layer"),
            (RULES.replace("services: living", "services: shops"), "services may include shops, which is in no layer"),
            (RULES + "core:\n", "core is listed twice"),
            ("engine:\n", "engine stands before any layer"),
        ]
        for rules, expected in cases:
            with self.subTest(expected):
                code, out = self.run_check(rules=rules)
                self.assertEqual(code, 2, out)
                self.assertIn(expected, out)

    def test_python_import_circles_are_refused_wherever_the_import_hides(self):
        low = "content/gen/low.py"
        cases = {
            "at the top": "import top\n",
            "inside a function": "def f():\n    from top import build\n",
            "by __import__": 'def f():\n    return __import__("top").build\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                tree = {"content/gen/top.py": "import low\n\ndef build():\n    pass\n", low: text}
                code, out = self.run_check(tree)
                self.assertEqual(code, 1, out)
                self.assertIn("Python import circle among content/gen/low.py, content/gen/top.py", out)
                self.assertIn("content/gen/top.py:1: imports content/gen/low.py", out)
                # Allowed, the import passes while it closes the circle; once the circle is gone it is stale.
                code, out = self.run_check(tree, allow=f"{low} -> content/gen/top.py\n")
                self.assertEqual(code, 0, out)
        # The import stays, the circle is gone (top no longer imports low): the entry is stale.
        code, out = self.run_check({"content/gen/top.py": "import json\n", low: "import top\n"},
                                   allow=f"{low} -> content/gen/top.py\n")
        self.assertEqual(code, 1, out)
        self.assertIn("matches no crossing", out)

    def test_stats_count_what_crosses(self):
        extra = {"src/core/Wiring.cpp": '#include "world/Student.h"\n#include "living/Dorm.h"\n',
                 "src/world/Walk.cpp": '#include "living/Dorm.h"\n',
                 "src/living/Shop.cpp": '#include "services/Canteen.h"\n'}
        code, out = self.run_check(extra, args=["--stats"])
        self.assertEqual(code, 0, out)
        for line in ("upward from frameworks: 2 includes in 1 files", "upward from world: 1 includes in 1 files",
                     "against the one-way order inside facilities: 1 includes in 1 files",
                     "folder pairs including each other both ways: 1 inside a layer, 2 across layers",
                     "  living <-> services  (1 / 1)", "crossings (includes the layers refuse, allowed or not): 4"):
            self.assertIn(line, out)


if __name__ == "__main__":
    unittest.main()
