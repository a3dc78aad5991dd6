"""The validator's rules on pictures: no emoji pictograph stands for one in content or code, every image's
icon is drawn and no text shows an icon's name; and the rewrite of emoji literals to icon names."""
import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content"))
sys.path.insert(0, os.path.join(ROOT, "content", "art"))
import check  # noqa: E402
import emoji_to_icons  # noqa: E402


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class NoEmoji(unittest.TestCase):
    def problems(self, files):
        check.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            for rel, text in files.items():
                write(d, rel, text)
            check.check_no_emoji(d, ("content", "src"), {os.path.join("src", "app", "Gallery.cpp")})
        return list(check.problems)

    def test_pictographs_are_found_wherever_they_stand(self):
        cases = [
            ("content/prefabs/Panel.json", '{"text": "\U0001FA99 12"}'),         # a coin before a number
            ("content/scenes/Loading.json", '{"text": "\u2694\ufe0f"}'),          # with its presentation selector
            ("content/prefabs/gen.py", 'glyph("Face", "\U0001F9D1\u200d\U0001F3EB")\n'),  # a joined sequence
            ("src/tower/Item.cpp", 'SetText("\u2B50\u2B50");\n'),
            ("content/tables/Shop_Data.json", '[{"Icon": "\u23F3"}]'),
        ]
        for rel, text in cases:
            with self.subTest(rel):
                found = self.problems({rel: text})
                self.assertEqual(len(found), 1, found)
                self.assertIn(rel.replace("/", os.sep) + ":1", found[0])

    def test_text_symbols_the_engine_gallery_and_icon_names_pass(self):
        self.assertEqual(self.problems({
            "content/prefabs/Panel.json": '{"text": "\u2713 \u2606 \u25BC \u2026 \u00d72"}',
            "src/app/Gallery.cpp": 'Label("\U0001F525 fire");\n',
            "src/tower/Item.cpp": 'SetText("<icon=gem> 12");\n',
        }), [])


class IconNames(unittest.TestCase):
    def problems(self, prefab):
        check.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            write(d, "art/icons/coin.svg", "<svg/>")
            write(d, "art/portraits/headmaster.svg", "<svg/>")
            write(d, "prefabs/Demo.json", "// generated\n" + json.dumps(prefab))
            check.check_icon_names(os.path.join(d, "prefabs"), os.path.join(d, "art"))
        return list(check.problems)

    def node(self, name, comp):
        return {"name": name, "components": [comp]}

    def test_icons_must_be_drawn(self):
        ok = {"name": "Demo", "children": [
            self.node("Coin", {"type": "Image", "fields": {"icon": "coin"}}),
            self.node("Face", {"type": "Image", "fields": {"icon": "headmaster"}}),
            self.node("Word", {"type": "Text", "fields": {"text": "Coins"}})]}
        self.assertEqual(self.problems(ok), [])
        missing = {"name": "Demo", "children": [self.node("Gem", {"type": "Image", "fields": {"icon": "gemm"}})]}
        self.assertIn("Demo/Gem: icon 'gemm' is not drawn", self.problems(missing)[0])

    def test_a_text_showing_an_icon_name_is_a_fault(self):
        bad = {"name": "Demo", "children": [self.node("Arrow", {"type": "Text", "fields": {"text": "coin"}})]}
        self.assertIn("Demo/Arrow: the text shows the icon name 'coin'", self.problems(bad)[0])


class Rewrite(unittest.TestCase):
    def test_whole_literals_become_icon_names_and_the_rest_is_listed(self):
        source = ('glyph("Coin", "\U0001FA99", 22)\n'
                  "pill('Gold', '\u2694\ufe0f', x)\n"
                  'face = "\U0001F9D1\u200d\U0001F3EB"\n'
                  'text("Start", "\u2694 Fight! \u2694")\n'
                  'label = f"{n}\U0001F48E"\n'
                  'plain = "\u2713"\n')
        new, left = emoji_to_icons.rewrite(source)
        self.assertEqual(new.splitlines()[:3], ['glyph("Coin", "coin", 22)', 'pill(\'Gold\', "swords", x)',
                                                'face = "teacher"'])
        self.assertEqual([line for line, _ in left], [4, 5])
        self.assertIn('plain = "\u2713"', new)


class SkeletonPictures(unittest.TestCase):
    def test_an_attachment_must_name_a_drawn_picture(self):
        def skeleton(icon):
            part = {"name": "Body", "components": [{"type": "Image", "fields": {"icon": icon}}]}
            return json.dumps({"parts": {"name": "x_Parts", "children": [{"name": "Figure", "children": [part]}]}})

        for icon, faults in [("figure_robe_1", 0), ("figure_robe_2", 1)]:
            check.problems.clear()
            with tempfile.TemporaryDirectory() as d:
                write(d, "art/skeletonparts/figure_robe_1.svg", "<svg/>")
                write(d, "skeletons/x/x_SkeletonData.asset.json", skeleton(icon))
                check.check_skeleton_pictures(os.path.join(d, "skeletons"), os.path.join(d, "art"))
            self.assertEqual(len(check.problems), faults, (icon, check.problems))

    def test_a_moved_bone_of_a_pictured_skeleton_must_show_a_picture(self):
        shape = {"type": "Image", "fields": {"type": "RoundedRect", "color": "#ffffff"}}
        picture = {"type": "Image", "fields": {"icon": "guide_hand"}}

        def skeleton(under_hand):
            hand = {"name": "Hand", "components": [], "children": [{"name": "Piece", "components": [under_hand]}]}
            return json.dumps({"parts": {"name": "x_Parts", "children": [hand]},
                               "animations": {"tap": {"bones": {"Hand": {"scale": [[0, 1, 1]]}}}}})

        for piece, faults in [(picture, 0), (shape, 1)]:
            check.problems.clear()
            with tempfile.TemporaryDirectory() as d:
                write(d, "x/x_SkeletonData.asset.json", skeleton(piece))
                check.check_pictured_skeletons(d, ["x"])
            self.assertEqual(len(check.problems), faults, (piece, check.problems))

    def test_a_moving_bone_of_a_pictured_skeleton_must_show_a_picture(self):
        picture = {"type": "Image", "fields": {"icon": "gembox_lid"}}
        shape = {"type": "Image", "fields": {"type": "RoundedRect", "color": "#ffffff"}}
        cases = [  # (the lid's own image, the lid's child's image, the skins, faults)
            (picture, None, {}, 0),
            (None, picture, {}, 0),  # a bone that carries a picture below it
            (shape, None, {}, 1),  # a placeholder shape
            (None, picture, {"open": ["Glow"]}, 1),  # a skin shows an attachment drawn as a shape
        ]
        for own, child, skins, faults in cases:
            lid = {"name": "Lid", "components": [own] if own else [],
                   "children": [{"name": "Top", "components": [child]}] if child else []}
            glow = {"name": "Glow", "components": [shape]}
            data = {"parts": {"name": "x_Parts", "children": [lid, glow]}, "skins": skins,
                    "animations": {"start": {"bones": {"Lid": {"rotate": [[0, 0]]}}}}}
            check.problems.clear()
            with tempfile.TemporaryDirectory() as d:
                write(d, "x/x_SkeletonData.asset.json", json.dumps(data))
                check.check_pictured_skeletons(d, ["x"])
            self.assertEqual(len(check.problems), faults, (own, child, skins, check.problems))
        check.problems.clear()
        with tempfile.TemporaryDirectory() as d:
            write(d, "x/x_SkeletonData.asset.json", json.dumps({"animations": {}}))
            check.check_pictured_skeletons(d, ["x"])
        self.assertEqual(len(check.problems), 1, "a skeleton without parts draws nothing")


class DrawnPortraits(unittest.TestCase):
    def test_every_portrait_a_table_names_is_drawn(self):
        drawn = ["avatar_1", "head_10001", "card_10001", "card_en_10001", "card_bg_2", "head_bg_2", "cardflagbg_bg",
                 "student_10000", "student_10021", "student_10031"]
        card = {"smallIcon": "head_10001", "BigIcon": "card_10001", "BigEnIcon": "card_en_10001",
                "BigEnIconBG": "card_bg_2", "smallIconBG": "head_bg_2"}
        cases = [  # (what the art lacks, faults)
            (None, 0), ("avatar_1", 1), ("head_10001", 2),  # the robots' ranking row names the face too
            ("cardflagbg_bg", 1), ("student_10021", 1)]
        for missing, faults in cases:
            check.problems.clear()
            with tempfile.TemporaryDirectory() as d:
                for name in drawn:
                    if name != missing:
                        write(d, f"portraits/{name}.svg", "<svg/>")
                t = {"ChooseAvatar_Data": [{"IconName": "avatar_1"}], "RankList_Data": [{"IconStr": "head_10001"}],
                     "WizardGuide_Data": [card]}
                check.check_drawn_portraits(t, d)
            self.assertEqual(len(check.problems), faults, (missing, check.problems))


if __name__ == "__main__":
    unittest.main()
