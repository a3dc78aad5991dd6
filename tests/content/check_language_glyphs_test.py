"""The validator's rule that every character of every language table has a glyph in both font chains."""
import os
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content"))
import check  # noqa: E402

NOTO = "/usr/share/fonts/truetype/noto/"


class CheckLanguageGlyphs(unittest.TestCase):
    def problems(self, langs, chains=None):
        check.problems.clear()
        check.check_language_glyphs(langs, chains)
        return list(check.problems)

    def test_the_shipped_chains_draw_every_script(self):
        self.assertEqual(self.problems({"IND": [["हिन्दी", "क्षमा"]], "Thai": [["ภาษาไทย"]], "CN": [["魔法学校"]],
                                        "RU": [["Волшебник"]], "Vi": [["Phù thủy"]], "EN": [["🔥 ✓"]]}), [])

    def test_a_character_no_font_has_names_language_sheet_and_row(self):
        found = self.problems({"DE": [["ok"], ["fine", "a\U0001E900b"]]})
        self.assertEqual(len(found), 1)
        self.assertIn("DE sheet 2 row 1", found[0])
        self.assertIn("U+1E900", found[0])

    def test_a_script_only_in_the_regular_chain_is_missing_in_bold(self):
        chains = {"Regular": [(NOTO + "NotoSans-Regular.ttf", 0), (NOTO + "NotoSansDevanagari-Regular.ttf", 0)],
                  "Bold": [(NOTO + "NotoSans-Bold.ttf", 0)]}
        found = self.problems({"IND": [["नमस्ते"]]}, chains)
        self.assertEqual(len(found), 1)
        self.assertIn("IND sheet 1 row 0", found[0])

    def test_joiners_and_selectors_need_no_glyph(self):
        chains = {"Regular": [(NOTO + "NotoSans-Regular.ttf", 0)]}
        self.assertEqual(self.problems({"EN": [["a\u200db\ufe0f\n"]]}, chains), [])


if __name__ == "__main__":
    unittest.main()
