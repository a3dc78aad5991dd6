"""The validator's balance rules: the first build marker within minutes of the opening, offline pay between a fifth
and three fifths of the same time's play, a chapter's completion within a player's taps, jewels for what a chapter needs to complete, promotion fees paid as chips on the chips' scale."""
import json
import os
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content"))
import check  # noqa: E402

ASSETS = ["AppConst_Data", "ClassRoomBasic_1_Data", "ClassRoomStage_1_Data", "InstituteOfPhilosophy_1_Data",
          "ChapterMap_Data", "TaskSystem_1_Data", "ShopMallAdmin_Data"] + [
          f"{family}_{c}_Data" for family in ("ClassRoomBasic", "Artifact", "TeacherLevel", "Teachers", "TaskSystem",
                                              "ClassRoomPlot", "VendingMachine", "AdcancerUpMsg", "ClassRoomSeat", "ClassRoomStudyTime",
                                              "ClassRoomStage", "InstituteOfPhilosophy") for c in range(1, 5)] + [
          "GemAttribute_Data", "weaponAttribute_Data"]


# The offline rule adds up the dormitories', canteen's and shops' shown income as well.
SIDE_ASSETS = [f"{family}_{c}_Data" for family in ("LiveRoomBase", "LiveRoom_DressConfig", "LiveRoom_DressItem", "CanTingBase",
                                                   "CanTingProps", "CanTingPropsData") for c in (1, 2, 3)] + [
               f"{family}_{c}_Data" for family in ("Shops", "ShopBuild", "ShopProps", "ShopPropsData", "ShopServiceData")
               for c in (2, 3, 4)] + [
               f"{family}_{c}_Data" for family in ("SpecShops", "SpecShopBuild", "SpecShopProps", "SpecShopPropsData",
                                                   "SpecShopServiceData") for c in (2, 3)] + [
               # ...and the completion's raises count every service track.
               f"{family}_{c}_Data" for family in ("CashCheckBasic", "VendingPropsUnlock") for c in range(1, 5)] + [
               f"{family}_{c}_Data" for family in ("ChangeClothBasic", "LiveRoomServerTime", "CanTingServiceData")
               for c in (1, 2, 3)]


def shipped():
    return {a: json.load(open(os.path.join(ROOT, "content", "tables", a + ".json"), encoding="utf-8"))
            for a in ASSETS + SIDE_ASSETS}


class CheckBalance(unittest.TestCase):
    def problems(self, edit):
        check.problems.clear()
        t = shipped()
        edit(t)
        check.check_balance(t)
        check.check_jewels(t)
        check.check_chip_fees(t)
        check.check_offline_share(t)
        check.check_completion_taps(t)
        return list(check.problems)

    def test_the_shipped_tables_pass(self):
        self.assertEqual(self.problems(lambda t: None), [])

    def test_faults_are_named(self):
        cases = [
            ("the old 1,560-gold first classroom", lambda t: t["ClassRoomBasic_1_Data"][1].update(CostGold=1560),
             "ClassRoomBasic_1_Data[1].CostGold"),
            ("a thin offline share", lambda t: t["AppConst_Data"].update(OfflineClassRoomCoe=0.08),
             "AppConst_Data.OfflineClassRoomCoe in chapter 1"),
            ("a thin chapter 4 share", lambda t: t["AppConst_Data"].update(OfflineClassRoomChapter4Coe=0.02),
             "AppConst_Data.OfflineClassRoomChapter4Coe in chapter 4"),
            ("tiers that halve the first hours", lambda t: t["ShopMallAdmin_Data"][0].update(IncomePro=[4.0, 6.0, 8.0, 9.0]),
             "AppConst_Data.OfflineClassRoomCoe in chapter 1"),
            # Offline pay reads every seat busy: seats and lesson times far past what the students fill, or
            # students thinned out room by room, pay more for a night away than for the night's play.
            ("seats no admission fills", lambda t: [r.update(MaxSitCount=24) for r in t["ClassRoomSeat_3_Data"]],
             "AppConst_Data.OfflineClassRoomCoe in chapter 3"),
            ("lessons at a second", lambda t: [r.update(LimitTime=1.0) for r in t["ClassRoomStudyTime_2_Data"]],
             "AppConst_Data.OfflineClassRoomCoe in chapter 2"),
            ("the old late pass rates", lambda t: [r.update(StudySucRate=70) for r in t["ClassRoomStage_1_Data"]
                                                   if r["Stage"] == 10],
             "AppConst_Data.OfflineClassRoomCoe in chapter 1"),
            ("a chapter 4 share paying a night's play for an hour",
             lambda t: t["AppConst_Data"].update(OfflineClassRoomChapter4Coe=1.0),
             "AppConst_Data.OfflineClassRoomChapter4Coe in chapter 4"),
            ("a share that pays almost nothing", lambda t: t["AppConst_Data"].update(OfflineClassRoomCoe=0.05),
             "AppConst_Data.OfflineClassRoomCoe in chapter 1"),
            # The shown income adds every bed, canteen seat and shop counter busy: beds no student fills run it
            # ahead of play as well.
            ("dormitory items paying like lessons", lambda t: [r.update(GoldIncome=r["GoldIncome"] * 100)
                                                            for r in t["LiveRoom_DressItem_1_Data"]],
             "AppConst_Data.OfflineClassRoomCoe in chapter 1"),
            # A chapter completes only with every track at its top, one raise a tap.
            ("reception lines of a hundred raises", lambda t: [r.update(MaxLev=100) for r in t["CashCheckBasic_3_Data"]],
             "CashCheckBasic_3_Data/ChangeClothBasic_3_Data/AdcancerUpMsg_3_Data"),
            ("a changing room of 300 raises a line", lambda t: [r.update(MaxLev=300) for r in t["ChangeClothBasic_1_Data"]],
             "CashCheckBasic_1_Data/ChangeClothBasic_1_Data/AdcancerUpMsg_1_Data"),
            # Jewels: the task that takes a classroom to level 10 pays its relic and its teacher's raises.
            ("a relic dearer than its task pays", lambda t: t["Artifact_1_Data"][2].update(UnlockDiamons=500),
             "TaskSystem_1_Data[10].RewarDiamond"),
            ("a teacher raise dearer than its task pays", lambda t: t["TeacherLevel_4_Data"][0].update(UpStarJewel=900),
             "TaskSystem_4_Data[0].RewarDiamond"),
            ("a vending expansion the tasks do not pay", lambda t: t["VendingMachine_4_Data"][0].update(UpgradeNeedJewel=900),
             "TaskSystem_4_Data: its tasks pay"),
            # Chapter 3 runs no task chain: what it needs may cost no jewels at all.
            ("a relic in jewels where no task pays", lambda t: t["Artifact_3_Data"][2].update(UnlockDiamons=15),
             "Artifact_3_Data/TeacherLevel_3_Data"),
            ("a teacher raise in jewels where no task pays", lambda t: t["TeacherLevel_3_Data"][0].update(UpStarJewel=5),
             "Artifact_3_Data/TeacherLevel_3_Data"),
            ("a vending expansion in jewels where no task pays",
             lambda t: t["VendingMachine_3_Data"][0].update(UpgradeNeedJewel=180), "VendingMachine_3_Data ID 1"),
            ("no task for a plot's classroom", lambda t: t["TaskSystem_2_Data"].__setitem__(
                slice(None), [r for r in t["TaskSystem_2_Data"] if r["ConditionValue"][:2] != [3, 10]]),
             "TaskSystem_2_Data"),
            # The ring pays its fee as chips in chapters 3 and 4 (and everywhere with promoteAwardType 1).
            ("chapter 4's old gold-scale fee", lambda t: t["AdcancerUpMsg_4_Data"][0].update(BaseFee=1800000, FeeUp=480000),
             "AdcancerUpMsg_4_Data[0].BaseFee/FeeUp"),
            ("chapter 3's second station raised too steeply", lambda t: t["AdcancerUpMsg_3_Data"][1].update(FeeUp=400),
             "AdcancerUpMsg_3_Data[1].BaseFee/FeeUp"),
            ("chapter 1's fee, paid as chips by promoteAwardType 1", lambda t: t["AdcancerUpMsg_1_Data"][1].update(FeeUp=900),
             "AdcancerUpMsg_1_Data[1].BaseFee/FeeUp"),
        ]
        for name, edit, where in cases:
            with self.subTest(name):
                found = self.problems(edit)
                self.assertTrue(any(p.startswith(where) for p in found), found)

    def test_offline_shares_are_held_to_the_played_band(self):
        # Chapter shares against the band of 20 % to 60 % of play. At the test player's returns (seed 77) the
        # shown income ran 2.3 to 3.3 times play in chapters 1 to 3, and 1.9 to 2.0 times 20 minutes into chapter 4
        # but up to 4.4 at its minute 120.
        cases = [
            # chapter 4's old share: two hours away 20 minutes in paid 17 % of play.
            ("OfflineClassRoomChapter4Coe", 0.085, "AppConst_Data.OfflineClassRoomChapter4Coe in chapter 4"),
            # the share the chapter-blind floor of minutes of shown income refused, and rightly.
            ("OfflineClassRoomChapter4Coe", 0.04, "AppConst_Data.OfflineClassRoomChapter4Coe in chapter 4"),
            ("OfflineClassRoomChapter4Coe", 0.13, None),
            # four hours away at minute 120 would pay 64 %.
            ("OfflineClassRoomChapter4Coe", 0.16, "AppConst_Data.OfflineClassRoomChapter4Coe in chapter 4"),
            ("OfflineClassRoomCoe", 0.12, None),
            # Chapter 2's return 20 minutes in, at 2.25 and 3.3 times, bounds chapters 1 to 3 from below...
            ("OfflineClassRoomCoe", 0.09, "AppConst_Data.OfflineClassRoomCoe in chapter 2"),
            # ...and from above.
            ("OfflineClassRoomCoe", 0.19, "AppConst_Data.OfflineClassRoomCoe in chapter 2"),
        ]
        for key, share, where in cases:
            with self.subTest(f"{key}={share}"):
                found = [p for p in self.problems(lambda t: t["AppConst_Data"].update({key: share}))
                         if p.startswith("AppConst_Data.Offline")]
                if where is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(p.startswith(where) for p in found), found)


class CheckChipFees(unittest.TestCase):
    def test_gold_paying_fees_are_left_to_their_gold_scale(self):
        t = shipped()
        # The training ground's row pays gold; with experience rewards chapter 1's ring pays no chips either.
        t["AdcancerUpMsg_2_Data"][0].update(BaseFee=10**9)
        t["AdcancerUpMsg_1_Data"][1].update(FeeUp=10**6)
        t["AppConst_Data"].update(promoteAwardType=0)
        check.problems.clear()
        check.check_chip_fees(t)
        self.assertEqual(list(check.problems), [])


class CheckTasks(unittest.TestCase):
    def test_a_promotion_station_task_where_no_station_opens_is_named(self):
        t = shipped()
        check.problems.clear()
        check.check_tasks(t)
        self.assertEqual(list(check.problems), [])
        station = dict(t["TaskSystem_2_Data"][-1], ConditionID=16, ConditionValue=[1, 5, 0])
        t["TaskSystem_2_Data"].insert(3, station)
        for i, r in enumerate(t["TaskSystem_2_Data"]):
            r["TaskID"] = i + 1
        check.problems.clear()
        check.check_tasks(t)
        self.assertTrue(any(p.startswith("TaskSystem_2_Data[3].ConditionID") for p in check.problems), check.problems)


if __name__ == "__main__":
    unittest.main()
