// Map pieces that follow the other buildings: scenery, dormitory sides, shops, canteen, library, the tap
// colliders of desks and vending machine, classroom 6's desks and door, and the principal.
#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "world/BlockMgr.h"

namespace world {

namespace {

using save::PlayerDataMgr;
using save::RoomState;

// May be null, so the callers here test the result before they read a record.
save::Chapter* current() {
    return PlayerDataMgr::GetChapter(-1);
}

}  // namespace

void BlockMgr::CheckZhouBian() {
    // Chapters 3 and 4 have no scenery rules, so the call does nothing there.
    if (chapter_ == 1) CheckZhouBian_Chapter_1();
    if (chapter_ == 2) CheckZhouBian_Chapter_2();
}

void BlockMgr::CountLiveRoomSides(const save::Dict<std::int32_t, save::LiveRoomSave>* records, int& left,
                                  int& right) {
    // Both counts are zeroed before the null test, so a missing dictionary gives 0 and 0 and not
    // the caller's old values.
    left = right = 0;
    if (!records) return;
    // The conditional picks which counter to raise: ids 0, 1 and 4 give left = 2 and right = 1.
    for (const auto& [id, record] : *records) (id < 4 ? left : right)++;
}

void BlockMgr::CheckZhouBian_Chapter_1() {
    const int c = PlayerDataMgr::GetClassRoomCount();
    int left = 0, right = 0;
    save::Chapter* chapter = current();
    CountLiveRoomSides(chapter ? &chapter->liveRoomSaveDic : nullptr, left, right);
    // Five classrooms use ground4_o alone, so each group is hidden and the dormitories play no
    // part.
    if (c == 5) {
        Show("ground4_o");
        for (const char* g : {"c", "g", "cg", "chg", "gh"}) Hide(g);
        return;
    }
    Hide("ground4_o");
    const char* group = c == 6 ? "c" : c == 7 ? "cg" : c == 8 ? "chg" : nullptr;
    // Below five classrooms and above eight there is no group: ground4_o has just been hidden and
    // the group pieces keep their state.
    if (!group) return;
    for (const char* g : {"c", "cg", "chg"}) Show(g, std::string_view(g) == group);
    Hide("g"), Hide("gh");
    ShowChild(group, 0, false);
    // Children 1 to 3 of the group stand for one to three right-hand dormitories. With right = 2,
    // child 2 is shown and children 1 and 3 are hidden; for other counts the three are left alone.
    if (right >= 1 && right <= 3)
        for (int k = 1; k <= 3; ++k) ShowChild(group, k, k == right);
}

void BlockMgr::CheckZhouBian_Chapter_2() {
    if (PlayerDataMgr::GetGameChaperId() != 2 || !zhoubian_) return;
    save::Chapter* c = current();
    if (!c) return;
    // The name is put together from the save. Two dormitories, three classrooms, a library and one
    // shop give live2, then _j, _t and _shop1: live2_j_t_shop1. No dormitory still counts as
    // live1.
    std::string name = fmt::format("live{0}", std::max<int>(1, int(c->liveRoomSaveDic.size())));
    switch (c->classRoomSaveDic.size()) {
        case 1:
            name += "_k";
            break;
        case 2:
            name += "_m";
            break;
        case 3:
            name += "_j";
            break;
        case 4:
            name += "_h";
            break;
        case 5:
            name += "_n";
            break;
        default:
            break;
    }
    // The order of these suffixes is part of the name. Root.Find compares it with the scene's
    // children, so a new suffix or another order needs children renamed to match.
    if (!c->libraryRoomSaveDic.empty()) name += "_t";
    if (!c->cantingRoomSaveDic.empty()) name += "_c";
    if (!c->trainRoomSaveDic.empty()) name += "_x";
    if (!c->shopRoomSaveDic.empty()) name += fmt::format("_shop{0}", c->shopRoomSaveDic.size());
    engine::Transform& root = zhoubian_->transform();
    engine::Transform* variant = root.Find(name);
    // Tested before the loop hides anything, so a combination without its own variant keeps the
    // scenery that is on screen.
    if (!variant) return;
    for (int i = 0; i < root.childCount(); ++i) root.GetChild(i)->gameObject().SetActive(false);
    variant->gameObject().SetActive(true);
}

void BlockMgr::CheckLiveRoom_Left_Block(int d) {
    switch (chapter_) {
        case 1:
            if (d == 1) {
                Hide("unlock_live_B"), Hide("unlock_live_C");
            } else if (d == 2) {
                Show("unlock_live_B"), Show("unlock_live_B_geiqiang");
                Hide("unlock_live_C"), Hide("unlock_live_A_geiqiang");
            } else if (d == 3) {
                Show("unlock_live_B"), Show("unlock_live_C");
                Hide("unlock_live_A_geiqiang"), Hide("unlock_live_B_geiqiang");
            } else {
                // Also taken with no dormitory: plots B and C are hidden and only the wall of A
                // stands.
                Show("unlock_live_A_geiqiang");
                Hide("unlock_live_B"), Hide("unlock_live_C"), Hide("unlock_live_B_geiqiang");
            }
            break;
        case 2: {
            const int k = PlayerDataMgr::GetClassRoomCount();
            if (d == 3) {
                Hide("g2_gq_a"), Hide("g3_gq_a"), Show("unlock_g3_1");
                if (k >= 3) {
                    // With exactly three classrooms unlock_g3_1_gq2 stays up. From four on it is
                    // shown here and hidden again by the loop below, so the loop has to come
                    // second.
                    Hide("unlock_g3_1_gq1"), Show("unlock_g3_1_gq2");
                    if (k >= 4) {
                        for (const char* p :
                             {"unlock_g3_1_gq3", "g5_gq_a", "unlock_g2_2_gq1", "unlock_g3_1_gq2"})
                            Hide(p);
                    }
                } else {
                    Show("unlock_g3_1_gq1"), Hide("unlock_g3_1_gq2"), Hide("unlock_g3_1_gq3");
                }
            } else if (d == 2) {
                Hide("g2_gq_a"), Hide("unlock_g3_1");
                if (k >= 3) Hide("unlock_g3_1_gq1");
                if (k >= 4) Hide("g3_gq_a");
            } else if (d == 1) {
                Hide("unlock_g3_1");
            }
            // The number of dormitories is part of the variant's name, so the scenery is chosen
            // anew after each change.
            CheckZhouBian_Chapter_2();
            break;
        }
        case 3:
            // The wall marks the edge of the open plots: one dormitory leaves g5_unlock1_gq up,
            // two move it to g5_unlock2_gq, and three remove both.
            if (d == 1) {
                Hide("g5_unlock1"), Hide("g5_unlock2"), Show("g5_unlock1_gq");
            } else if (d == 2) {
                Show("g5_unlock1"), Hide("g5_unlock2"), Hide("g5_unlock1_gq"), Show("g5_unlock2_gq");
            } else if (d == 3) {
                Show("g5_unlock1"), Show("g5_unlock2"), Hide("g5_unlock1_gq"), Hide("g5_unlock2_gq");
            }
            break;
        default:
            break;
    }
}

void BlockMgr::CheckLiveRoom_Right_Block(int r) {
    if (chapter_ == 1) {
        // Follows the saved dormitory ids, not r: the checkout appears once a dormitory with id 4
        // or higher exists.
        Show("shouyingtai2", IsShowThirdCashChecker());
        // The number of right-hand dormitories selects a child of the scenery group, so the
        // scenery has to follow.
        CheckZhouBian();
        if (r == 1) {
            Show("unlock_shop_1"), Show("unlock_shop_1_geqiang"), Show("house_F_geqiang");
            Hide("unlock_shop_2"), Hide("unlock_shop_3"), Hide("office_geqiang");
        } else if (r == 2) {
            Show("unlock_shop_1"), Show("unlock_shop_2"), Show("unlock_shop_2_geqiang");
            for (const char* p :
                 {"unlock_shop_1_geqiang", "unlock_shop_3", "office_geqiang", "house_F_geqiang"})
                Hide(p);
        } else if (r == 3) {
            Show("unlock_shop_1"), Show("unlock_shop_2"), Show("unlock_shop_3");
            for (const char* p : {"unlock_shop_1_geqiang", "unlock_shop_2_geqiang", "office_geqiang",
                                  "house_F_geqiang", "house_H_geqiang"})
                Hide(p);
        } else {
            Hide("unlock_shop_1"), Hide("unlock_shop_2"), Hide("unlock_shop_3"), Hide("house_F_geqiang");
            Show("office_geqiang");
        }
    } else if (chapter_ == 3) {
        if (r == 2) {
            Show("g7_unlock"), Hide("g7_unlock_gq");
        } else if (r == 1) {
            Hide("g7_unlock"), Show("g7_unlock_gq");
        }
        // Runs for any r: this wall stands only while the right side has no dormitory.
        Show("g5_gq_a", r <= 0);
    }
}

void BlockMgr::CheckShopRoomBlock(int s) {
    if (chapter_ != 2) return;
    // The unlock count is a different query from the GetClassRoomCount that the dormitory rules
    // use, so the two should not be swapped.
    const int u = PlayerDataMgr::GetClassRoomUnlockCount(-1);
    if (s == 3) {
        Show("unlock_g2_1"), Show("unlock_g2_2"), Hide("g2_gq_c");
        // The second unlocked classroom is the turning point. Below it the wall unlock_g2_2_gq2
        // stands; from two on, all five walls in the list below are removed.
        if (u < 2) {
            Show("unlock_g2_2_gq2"), Hide("unlock_g2_1_gq1");
        } else {
            for (const char* p :
                 {"g3_gq_c", "unlock_g2_2_gq2", "unlock_g2_1_gq2", "unlock_g2_2_gq1", "unlock_g2_1_gq1"})
                Hide(p);
        }
        if (u >= 4) Hide("g6_gq_b");
        Hide("g3_gq_e");
    } else if (s == 2) {
        Show("unlock_g2_1"), Hide("unlock_g2_2"), Hide("g2_gq_c");
        // With two shops these two walls stand until the second classroom is unlocked, and then
        // unlock_g2_1_gq2 takes their place.
        Show("unlock_g2_2_gq2", u < 2), Show("unlock_g2_1_gq1", u < 2);
        Show("unlock_g2_1_gq2", u >= 2);
        Hide("g3_gq_c");
    } else if (s == 1) {
        Hide("unlock_g2_1"), Hide("unlock_g2_2");
        save::Chapter* c = current();
        // With a single shop this wall stands until a library exists; a missing chapter record
        // counts as no library.
        Show("g2_gq_c", !c || c->libraryRoomSaveDic.empty());
    } else {
        // Reached with no shop and with more than three, which is why s is tested again for
        // g3_gq_e.
        Hide("g1_gq");
        if (s > 3) Hide("g3_gq_e");
    }
}

void BlockMgr::CheckCanTingRoomBlock(bool unlocked) {
    if (chapter_ == 1) {
        if (unlocked) {
            Hide("cangting_geqiang1");
            // The wall falls as soon as the canteen is unlocked, but the floor also waits for
            // CanTingRoomOpen.
            Show("cangting_diban", PlayerDataMgr::CanTingRoomOpen(1, -1));
        } else {
            Show("cangting_geqiang1"), Hide("cangting_diban");
        }
    } else if (chapter_ == 2) {
        const int d = PlayerDataMgr::GetLiveRoomDataCount(-1);
        const int k = PlayerDataMgr::GetClassRoomCount();
        // With fewer than two dormitories none of the walls below is touched, even if the canteen
        // is unlocked.
        if (d < 2) return;
        Hide("unlock_g3_1_gq3");
        if (unlocked) Hide("g3_gq_a");
        if (d >= 3) {
            Hide("g5_gq_a");
            if (k > 3) Hide("unlock_g3_1_gq2");
        }
    }
}

void BlockMgr::CheckLibraryBlock(bool unlocked) {
    if (chapter_ != 2) return;
    const int u = PlayerDataMgr::GetClassRoomUnlockCount(-1);
    // Must come before the shop rules: with two or three shops and fewer than two unlocked
    // classrooms they show this wall again, and hiding it afterwards would undo them.
    Hide("unlock_g2_2_gq2");
    // The library record decides whether g2_gq_c stands beside a single shop, so the shop rules
    // run again here.
    CheckShopRoomBlock(PlayerDataMgr::GetShopCount(-1));
    Show("g2_gq_b", u < 2);
    // This only ever shows g4 and leaves hiding it to UnLockBlock_Chapter_2, which skips g4 at two
    // classrooms.
    if (unlocked || u < 2) Show("g4");
    // Stands only while the library is locked and fewer than three classrooms are unlocked; either
    // change removes it.
    Show("g3_gq_b", !unlocked && u < 3);
    if (PlayerDataMgr::GetLiveRoomDataCount(-1) > 1) Hide("unlock_g3_1_gq1"), Show("unlock_g3_1_gq2");
    CheckZhouBian_Chapter_2();
}

void BlockMgr::EnableCashCheckBoxClider(int id, bool enable) {
    if (chapter_ == 1) {
        if (id == 2) EnableCollider("SecondCashCheckOther", enable);
        if (id == 3) EnableCollider("ThirdCashCheckOther", enable);
    } else if (chapter_ == 3 && id == 2) {
        EnableCollider("SecondCashCheckOther", enable);
    }
}

void BlockMgr::EnableAutoSellBoxClider(bool enable) {
    // Init keeps no AutoSell collider in chapter 2, so that chapter is left out.
    if (chapter_ == 1 || chapter_ == 3 || chapter_ == 4) EnableCollider("AutoSell", enable);
}

void BlockMgr::HideClass6_Desk_Chapter4(int index) {
    if (index < 0 || index >= kClass6DeskCount) return;
    ShowChild("longtai_xyz", index, false);
}

void BlockMgr::LoadChpter4_G6_Door() {
    if (!groundChapter4Trans) return;
    if (engine::Transform* door = core::AssetMgr::Instance().LoadGameobj("g6_men_g")) {
        // The parent is set first so that the zero position below is measured from the map root
        // and not from the scene's origin.
        door->SetParent(&groundChapter4Trans->transform(), false);
        door->SetLocalPosition(glm::vec3(0));
    }
}

bool BlockMgr::IsShowThirdCashChecker() const {
    save::Chapter* c = current();
    if (!c) return false;
    // Ids from 4 up are the right side, the same split as in CountLiveRoomSides; change both
    // together.
    for (const auto& [id, room] : c->liveRoomSaveDic)
        if (id >= 4) return true;
    return false;
}

void BlockMgr::GrenerAdministrator() {
    engine::Ref<engine::GameObject>* model = nullptr;
    glm::vec3 at{0};
    switch (chapter_) {
        case 1:
            model = &AdministratorModel_1, at = {2.74f, 0.7f, 6.25f};
            break;
        case 2:
            model = &AdministratorModel_2, at = {2.0f, 0.73f, 6.42f};
            break;
        case 3:
            model = &AdministratorModel_3, at = {3.7f, 0.73f, 8.21f};
            break;
        case 4:
            model = &AdministratorModel_4, at = {14.35f, 0.73f, 8.82f};
            break;
        default:
            return;
    }
    // UnLockBlock comes through here each time; a filled slot means the birds and the principal
    // are already in the scene.
    if (*model) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    // The birds are decoration: a failed load or a missing Animation is passed over and the
    // principal is still placed.
    if (engine::Transform* birds = assets.LoadGameobj(fmt::format("bird{0}", chapter_)))
        if (auto* clip = birds->gameObject().GetComponent<engine::Animation>()) clip->Play();
    engine::Transform* principal = assets.LoadGameobj("principal");
    // The slot stays empty when the load fails, so the next UnLockBlock tries again.
    if (!principal) return;
    *model = &principal->gameObject();
    principal->SetPosition(at);
    if (chapter_ == 4) {
        principal->SetEulerAngles(glm::vec3(-10.0f, -41.7f, -1.6f));
        // The negative x scale mirrors the principal; only chapter 4 turns and mirrors the model,
        // the others just place it.
        principal->SetLocalScale(glm::vec3(-1, 1, 1));
    }
}

}  // namespace world
