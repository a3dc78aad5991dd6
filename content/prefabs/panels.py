#!/usr/bin/env python3
"""Writes the panel prefabs of the interface (one <Panel>.json per panel, bundle = lower-case name).

This is the top of the prefab generators: it gathers each module's panels and writes them. The shared
look is in panel_kit.py; each module below builds the panels of one part of the game and imports only
panel_kit and modules below it. Run: python3 content/prefabs/panels.py
"""
import json
import os

import adventure_panels
import classroom_panels
import dorm_panels
import event_panels
import fountain_panels
import guidance_panels
import home_panels as home
import progression_panels
import promote_panels
import reward_panels
import service_panels as service
import tower_panels

HERE = os.path.dirname(os.path.abspath(__file__))

PANELS = [home.head_panel, home.home_page_panel, home.game_setting_panel, home.institute_glory_panel,
          home.tips_panel, home.magic_tree_tips_panel, home.common_popup, home.covering_panel, home.hang_up_panel,
          home.add_gold_anim_panel, home.review_panel, service.cash_check_panel, service.locker_room,
          service.canting_panel, service.shop_build_panel, service.shop_upgrade_panel,
          service.spec_shop_upgrade_panel, service.vending_machine_panel, service.library_room_panel,
          service.exam_room_panel]
PANELS += progression_panels.PANELS + reward_panels.PANELS + promote_panels.PANELS
PANELS.append(dorm_panels.dormitory)
PANELS += classroom_panels.PANELS + guidance_panels.PANELS + fountain_panels.PANELS + event_panels.PANELS
PANELS += adventure_panels.PANELS + tower_panels.PANELS
# Built-in resources: loose beside the binary, not in bundles.
RESOURCES = [home.debug_canvas]


def write(prefab, folder, note):
    path = os.path.join(HERE, folder, prefab["name"] + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(note)
        json.dump(prefab, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for make in PANELS:
        write(make(), "", "// Written by panels.py; edit the generator, not this file.\n")
    for make in RESOURCES:
        write(make(), os.path.join("..", "resources"), "// Written by prefabs/panels.py; edit the generator, not this file.\n")


if __name__ == "__main__":
    main()
