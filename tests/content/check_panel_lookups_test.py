"""The validator's rule that every widget a panel's code looks up by name is in that panel's prefab."""
import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content"))
import check  # noqa: E402

# A panel with a goods row component, and a tip bar of the same file.
PREFABS = {
    "DemoPanel": {"name": "DemoPanel", "children": [
        {"name": "Close_Btn", "children": [{"name": "CloseBtn_Text"}]},
        {"name": "_Row", "components": [{"type": "DemoRow"}], "children": [{"name": "Price_Text"}]}]},
    "DemoTipBar": {"name": "DemoTipBar", "children": [{"name": "Tip_Text"}]},
}
SHARED = 'void Labels() { set("Shared_Text"); }\n'
PANEL = '''#include "demo/DemoLabels.h"
namespace {
void helper() { find("Loose_Text"); }
}
void DemoPanel::OnInit() {
    Widget<Text>("CloseBtn_Text");
    for (int i = 1; i < 3; ++i) Obj("Item" + std::to_string(i) + "_Obj");
    Labels();
}
void DemoTipBar::OnShow(const Data& d) {
    Widget<Text>("Tip_Text");
}
void DemoRow::Refresh() {
    setText("Price_Text", 1);
}
'''


class CheckPanelLookups(unittest.TestCase):
    def problems(self, panel=PANEL, prefabs=PREFABS, shared=SHARED):
        check.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, "prefabs"))
            os.makedirs(os.path.join(d, "src", "demo"))
            for name, body in prefabs.items():
                with open(os.path.join(d, "prefabs", name + ".json"), "w") as f:
                    f.write("// generated\n" + json.dumps(body))
            with open(os.path.join(d, "src", "demo", "DemoPanel.cpp"), "w") as f:
                f.write(panel)
            with open(os.path.join(d, "src", "demo", "DemoLabels.h"), "w") as f:
                f.write(shared)
            check.check_panel_lookups(os.path.join(d, "prefabs"), os.path.join(d, "src"))
        return list(check.problems)

    def test_names_found_in_their_own_prefab_pass(self):
        # A shared header is read against all the panels of the file that includes it.
        prefabs = json.loads(json.dumps(PREFABS))
        prefabs["DemoPanel"]["children"].append({"name": "Shared_Text"})
        self.assertEqual(self.problems(prefabs=prefabs), [])

    def test_missing_names_are_reported_with_their_panel(self):
        cases = [
            # a button's label named apart from its button
            (PANEL.replace('"CloseBtn_Text"', '"Close_Btn_Text"'), "DemoPanel", "Close_Btn_Text"),
            # a label set by a header the panel shares with another
            (PANEL, "DemoPanel/DemoTipBar", "Shared_Text"),
            # the second panel of the file is read against its own prefab, not the first one's
            (PANEL.replace('"Tip_Text"', '"Price_Text"'), "DemoTipBar", "Price_Text"),
            # a component is read against the prefabs that hold it
            (PANEL.replace('"Price_Text", 1', '"Cost_Text", 1'), "DemoPanel", "Cost_Text"),
        ]
        for panel, prefab, child in cases:
            with self.subTest(child=child):
                self.assertTrue(any(p.startswith(f"prefabs/{prefab}:") and f"no child {child} " in p
                                    for p in self.problems(panel)), self.problems(panel))

    def test_built_names_and_code_outside_a_panel_are_left_alone(self):
        found = " ".join(self.problems())
        self.assertNotIn("Item", found)
        self.assertNotIn("Loose_Text", found)


class HomeButtons(unittest.TestCase):
    def test_two_home_buttons_on_one_spot_are_refused(self):
        def button(name, anchor, pos, size=(84, 84)):
            return {"name": name, "components": [{"type": "RectTransform", "fields": {
                "anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
                "sizeDelta": list(size)}}, {"type": "Button"}]}

        left, right = (0, 1), (1, 1)
        cases = [  # (the second button, the pairs refused)
            (button("B", left, (62, -150)), [("A", "B")]),  # the task button and the wheel as they stood
            (button("B", left, (62, -200)), [("A", "B")]),  # overlapping by a third
            (button("B", left, (62, -250)), []),  # a button's height apart
            (button("B", right, (62, -150)), []),  # the same offset from another corner
        ]
        for second, refused in cases:
            body = {"name": "HomePagePanel", "children": [button("A", left, (62, -150)), second]}
            self.assertEqual(check.home_buttons_overlapping(body), refused, second)


if __name__ == "__main__":
    unittest.main()
