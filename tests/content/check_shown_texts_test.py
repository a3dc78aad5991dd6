"""The validator's rule that a tip shown to the player is a language row, not a literal in the code."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content"))
import check  # noqa: E402


class CheckShownTexts(unittest.TestCase):
    def problems(self, code):
        check.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, "demo"))
            with open(os.path.join(d, "demo", "Demo.cpp"), "w") as f:
                f.write(code)
            check.check_shown_texts(d)
        return list(check.problems)

    def test_a_literal_tip_is_refused(self):
        found = self.problems('void F() {\n    tips->OpenTipsUI(ui::TipsType::CommonTips,\n'
                              '                     "Your save was \\"damaged\\"");\n}\n')
        self.assertEqual(len(found), 1)
        self.assertIn("src/demo/Demo.cpp", found[0])

    def test_language_rows_and_an_empty_tip_pass(self):
        self.assertEqual(self.problems(
            'void F() {\n    tips->OpenTipsUI(ui::TipsType::CommonTips, LanguageMgr::GetTranstion(74, 8));\n'
            '    tips->OpenTipsUI(ui::TipsType::buildComplete, "");\n    tips->OpenTipsUI(type, notice);\n}\n'), [])


if __name__ == "__main__":
    unittest.main()
