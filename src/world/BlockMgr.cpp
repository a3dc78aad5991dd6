// Map pieces: finding them in the chapter scene and the plates that each classroom count opens.
#include "world/BlockMgr.h"

#include <array>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/CampusHooks.h"

namespace world {

namespace {

using save::PlayerDataMgr;

// Pieces under the map root of each chapter; names are unique within a chapter's map.
constexpr std::array kGround1 = {
    "ground1",
    "ground2",
    "ground3",
    "ground4",
    "ground1_geqiang",
    "ground2_geqiang",
    "ground3_geqiang",
    "ground4_geqiang",
    "ground4_weiqiang",
    "cangting_diban",
    "cangting_weiqiang",
    "cangting_geqiang1",
    "cangting_geqiang2",
    "ground_house_G",
    "house_G_geqiang",
    "ground_house_H",
    "house_H_geqiang",
    "house_F_geqiang",
    "office_geqiang",
    "unlock_live_A_geiqiang",
    "unlock_live_B",
    "unlock_live_B_geiqiang",
    "unlock_live_C",
    "unlock_shop_1",
    "unlock_shop_1_geqiang",
    "unlock_shop_2",
    "unlock_shop_2_geqiang",
    "unlock_shop_3",
};
// These are looked up under the separate zhoubian object but land in the same pieces_ map as
// kGround1, so a name must not occur in both lists.
constexpr std::array kZhouBian1 = {"ground4_o", "c",   "co",   "cos1",  "cos2",  "cos3",
                                   "g",         "cg",  "cgo",  "cgos1", "cgos2", "cgos3",
                                   "gh",        "chg", "chgo", "chgs1", "chgs2", "chgs3"};
constexpr std::array kGround2 = {
    "g1",
    "g1_gq",
    "g2",
    "g2_gq_a",
    "g2_gq_b",
    "g2_gq_c",
    "unlock_g2_1",
    "unlock_g2_1_gq1",
    "unlock_g2_1_gq2",
    "unlock_g2_2",
    "unlock_g2_2_gq1",
    "unlock_g2_2_gq2",
    "g3",
    "g3_gq_a",
    "g3_gq_b",
    "g3_gq_c",
    "g3_gq_d",
    "g3_gq_e",
    "unlock_g3_1",
    "unlock_g3_1_gq1",
    "unlock_g3_1_gq2",
    "unlock_g3_1_gq3",
    "g4",
    "g4_gq",
    "g5",
    "g5_gq_a",
    "g5_gq_b",
    "g6",
    "g6_gq_a",
    "g6_gq_b",
    "g6_gq_c",
    "g7",
};
constexpr std::array kGround3 = {
    "g1",
    "g1_gq",
    "g2",
    "g2_gq",
    "g3",
    "g3_gq",
    "g4",
    "g4_gq",
    "g5",
    "g5 1",
    "g5_gq_a",
    "g5_gq_b",
    "g5_unlock1_gq",
    "g5_unlock1",
    "g5_unlock2_gq",
    "g5_unlock2",
    "g6",
    "g6_gq",
    "g7",
    "g7 1",
    "g7_unlock",
    "g7_gq",
    "g7_unlock_gq",
};
// longtai_xyz is the parent of classroom 6's desks; its children are addressed by index, in Init
// and in HideClass6_Desk_Chapter4.
constexpr std::array kGround4 = {"g1", "g1_gq", "g2", "g2_gq",       "g3", "g3_gq",
                                 "g4", "g4_gq", "g5", "longtai_xyz", "g6"};

// Null for a chapter outside 1 to 4; Init then logs an error and leaves the piece maps empty.
const char* mapRoot(int chapter) {
    switch (chapter) {
        case 1:
            return "ground";
        case 2:
            return "ground_scence2";
        case 3:
            return "ground_scence3";
        case 4:
            return "ground_scence4";
        default:
            return nullptr;
    }
}

// The vending machine's gold bubble.
void showVendingGold() {
    // The hook is optional: with no listener set, the bubble request is dropped.
    if (const auto& show = Hooks().vendingGoldShows) show();
}

}  // namespace

bool BlockMgr::Keep(engine::Transform& root, std::string_view name) {
    // Init ignores the result, so a piece missing from the scene goes unreported and later Show
    // and Hide calls on it do nothing.
    engine::Transform* t = root.FindDeep(name);
    if (!t) return false;
    pieces_[std::string(name)] = &t->gameObject();
    return true;
}

void BlockMgr::KeepCollider(engine::Transform& root, std::string_view path, std::string_view key) {
    // The path leads from the root down to the object, while the collider is stored under the
    // shorter key that EnableCollider is given. Without the object or its BoxCollider no entry is
    // made.
    if (engine::Transform* t = root.Find(path))
        if (auto* box = t->gameObject().GetComponent<engine::BoxCollider>())
            colliders_[std::string(key)] = box;
}

engine::GameObject* BlockMgr::Piece(std::string_view name) const {
    auto it = pieces_.find(std::string(name));
    return it == pieces_.end() ? nullptr : it->second.get();
}

void BlockMgr::Show(std::string_view name, bool show) {
    // A name that was not kept is skipped, so the unlock rules can run even when Init found no map
    // root.
    if (engine::GameObject* o = Piece(name)) o->SetActive(show);
}

void BlockMgr::ShowChild(std::string_view name, int index, bool show) {
    if (engine::GameObject* o = Piece(name))
        if (engine::Transform* child = o->transform().GetChild(index)) child->gameObject().SetActive(show);
}

void BlockMgr::EnableCollider(std::string_view key, bool enable) {
    auto it = colliders_.find(std::string(key));
    if (it != colliders_.end() && it->second) it->second->SetEnabled(enable);
}

// Everything kept from an earlier chapter is dropped before the search. chapter_ is set first, so
// it follows the save even when the map root is missing.
void BlockMgr::Init() {
    chapter_ = PlayerDataMgr::GetGameChaperId();
    pieces_.clear();
    colliders_.clear();
    zhoubian_ = nullptr;
    groundChapter4Trans = nullptr;
    const char* rootName = mapRoot(chapter_);
    engine::GameObject* root = rootName ? engine::FindObject(rootName, true) : nullptr;
    if (!root) {
        engine::log::Error("找不到 {}", rootName ? rootName : "ground");
        return;
    }
    engine::Transform& r = root->transform();
    switch (chapter_) {
        case 1: {
            for (const char* name : kGround1) Keep(r, name);
            zhoubian_ = engine::FindObject("zhoubian", true);
            if (!zhoubian_) {
                engine::log::Error("找不到 zhoubian");
                // Leaving here skips the second half of the case: the checkout, the vending
                // machine and the three tap colliders are not kept, and later calls on them have
                // no effect.
                return;
            }
            for (const char* name : kZhouBian1) Keep(zhoubian_->transform(), name);
            Keep(r, "shouyingtai2");  // m_thirdCasher
            Keep(r, "autosell");      // m_autoSellObj
            KeepCollider(r, "DaTingOther/SecondCashCheckOther", "SecondCashCheckOther");
            KeepCollider(r, "DaTingOther/ThirdCashCheckOther", "ThirdCashCheckOther");
            KeepCollider(r, "DaTingOther/AutoSell", "AutoSell");
            break;
        }
        case 2: {
            for (const char* name : kGround2) Keep(r, name);
            zhoubian_ = engine::FindObject("scence2_1_zhoubian", true);
            if (!zhoubian_) {
                engine::log::Error("找不到 zhoubian");
                return;
            }
            // All variants start hidden; CheckZhouBian_Chapter_2 later shows the single child
            // whose name matches the buildings in the save.
            for (int i = 0; i < zhoubian_->transform().childCount(); ++i)
                zhoubian_->transform().GetChild(i)->gameObject().SetActive(false);
            break;
        }
        case 3:
            for (const char* name : kGround3) Keep(r, name);
            KeepCollider(r, "DaTingOther/SecondCashCheckOther", "SecondCashCheckOther");
            KeepCollider(r, "DaTingOther/AutoSell", "AutoSell");
            break;
        case 4: {
            // Kept as the parent for the door of LoadChpter4_G6_Door. In the other chapters it
            // stays null, which makes that method return at once.
            groundChapter4Trans = root;
            for (const char* name : kGround4) Keep(r, name);
            if (engine::GameObject* desks = Piece("longtai_xyz")) {
                // class6_DeskPointArray_Chapter_4
                for (int i = 0; i < kClass6DeskCount; ++i)
                    if (engine::Transform* d = desks->transform().GetChild(i))
                        d->gameObject().SetActive(true);
            }
            KeepCollider(r, "DaTingOther/AutoSell", "AutoSell");
            break;
        }
        default:
            break;
    }
}

void BlockMgr::UnLockBlock(int classRoomCount) {
    // The hook fires before any piece changes, so a listener that looks at the map still sees the
    // state of the previous count.
    if (const auto& unlocked = Hooks().blocksUnlocked) unlocked(classRoomCount);
    // Called on each unlock, but it loads the principal only while the chapter's model slot is
    // still empty.
    GrenerAdministrator();
    switch (chapter_) {
        case 1:
            UnLockBlock_Chapter_1(classRoomCount);
            break;
        case 2:
            UnLockBlock_Chapter_2(classRoomCount);
            break;
        case 3:
            UnLockBlock_Chapter_3(classRoomCount);
            break;
        case 4:
            UnLockBlock_Chapter_4(classRoomCount);
            break;
        default:
            break;
    }
}

// The coin timer of the vending machine, on the classroom manager's object, with its gold bubble.
void BlockMgr::StartVendingMachine() {
    if (const auto& start = Hooks().vendingMachineStarts) start();
}

void BlockMgr::UnLockBlock_Chapter_1(int n) {
    if (n >= 5) {
        // The flag lets the coin timer start once per BlockMgr object, while the machine, its
        // collider and the gold bubble are refreshed on each call with five or more classrooms.
        if (isFristUnlock) {
            StartVendingMachine();
            isFristUnlock = false;
        }
        Show("autosell");
        EnableAutoSellBoxClider(true);
        showVendingGold();
    } else {
        Hide("autosell");
        EnableAutoSellBoxClider(false);
    }
    // The scenery reads its classroom count from the save rather than from n, so the save must
    // already hold the new room when this runs.
    CheckZhouBian_Chapter_1();
    auto plates = [&](int shown) {
        // Hides as well as shows, so a lower count also takes plates away: plates(2) shows ground1
        // and ground2 and hides ground3 and ground4.
        for (int i = 1; i <= 4; ++i) Show("ground" + std::to_string(i), i <= shown);
    };
    switch (n) {
        case 1:
            plates(1);
            break;
        case 2:
            plates(2);
            Show("ground2_geqiang");
            Hide("ground1_geqiang");
            break;
        case 3:
            plates(3);
            Show("ground3_geqiang");
            Hide("ground1_geqiang"), Hide("ground2_geqiang");
            break;
        case 4:
        case 5:
            plates(4);
            Show("ground4_geqiang"), Show("ground4_weiqiang");
            Hide("ground1_geqiang"), Hide("ground2_geqiang"), Hide("ground3_geqiang");
            // Counts 4 and 5 share this case and differ only in these two canteen walls: hidden at
            // 4, shown at 5.
            Show("cangting_weiqiang", n == 5), Show("cangting_geqiang2", n == 5);
            Hide("ground_house_G"), Hide("ground_house_H");
            break;
        case 6:
            plates(4);
            Show("ground4_weiqiang"), Show("ground_house_G"), Show("house_G_geqiang");
            // Builds the names ground1_geqiang to ground4_geqiang; with house G open none of the
            // four inner walls is left standing.
            for (int i = 1; i <= 4; ++i) Hide("ground" + std::to_string(i) + "_geqiang");
            Hide("ground_house_H"), Hide("cangting_geqiang2");
            break;
        default:
            // Seven or more classrooms end up here. Zero or less leaves the plates as they are,
            // though the vending machine above has already been hidden.
            if (n <= 0) break;
            plates(4);
            Show("ground4_weiqiang"), Show("ground_house_G"), Show("ground_house_H");
            for (int i = 1; i <= 4; ++i) Hide("ground" + std::to_string(i) + "_geqiang");
            Hide("house_G_geqiang"), Hide("cangting_geqiang2");
            break;
    }
}

void BlockMgr::UnLockBlock_Chapter_2(int n) {
    // This chapter has no classroom threshold for the vending machine: the first call starts it,
    // whatever the count, and firstGrener blocks a second start.
    if (firstGrener) {
        firstGrener = false;
        showVendingGold();
        StartVendingMachine();
    }
    CheckZhouBian_Chapter_2();
    // Plates g2..g7 shown up to `last`; g4 is left alone at two classrooms.
    auto plates = [&](int last) {
        for (int i = 2; i <= 7; ++i) {
            // With two classrooms, plates(3) shows g2 and g3, hides g5 to g7 and skips g4, because
            // CheckLibraryBlock may have opened g4 for the library and hiding it here would undo
            // that.
            if (n == 2 && i == 4) continue;
            Show("g" + std::to_string(i), i <= last);
        }
    };
    switch (n) {
        case 0:
            Show("g1"), Show("g1_gq");
            for (int i = 2; i <= 7; ++i) Hide("g" + std::to_string(i));
            // Returns instead of breaking, since the shared code after the switch would hide the
            // g1_gq wall that was just shown.
            return;
        case 1:
            plates(2);
            break;
        case 2:
            plates(3);
            Hide("g2_gq_b");
            break;
        case 3:
            plates(5);
            break;
        case 4:
            plates(6);
            Hide("g5_gq_b"), Hide("g3_gq_d"), Hide("unlock_g2_1_gq2");
            break;
        case 5:
            plates(7);
            Hide("g5_gq_b"), Hide("g3_gq_d"), Hide("g6_gq_a"), Hide("g6_gq_c");
            break;
        default:
            break;
    }
    Hide("g1_gq");
    if (n >= 3) Hide("g4_gq");
    if (n >= 4) {
        // From four classrooms on these two walls depend on the shops: they stand with fewer than
        // three and are gone with three. CheckShopRoomBlock hides the same two walls at three
        // shops, so both methods must agree.
        const bool threeShops = PlayerDataMgr::GetShopCount(-1) >= 3;
        Show("g6_gq_b", !threeShops), Show("unlock_g2_2_gq1", !threeShops);
    }
}

void BlockMgr::UnLockBlock_Chapter_3(int n) {
    if (n >= 5 && isFristUnlock) {
        StartVendingMachine();
        showVendingGold();
        isFristUnlock = false;
    }
    EnableAutoSellBoxClider(n >= 5);
    // Zero passes and shows g1 alone. Eight or more leaves plates and walls as they were, but the
    // collider above has already been set.
    if (n < 0 || n >= 8) return;
    // Plates g1..g(n+1) shown; walls g1_gq..g(n)_gq hidden, up to g4_gq.
    for (int i = 1; i <= 7; ++i) Show("g" + std::to_string(i), i <= n + 1);
    // With n = 5 the plates g1 to g6 are shown, this loop hides g1_gq to g4_gq, and the next line
    // takes g5_gq_b. The wall g5_gq_a is left to CheckLiveRoom_Right_Block.
    for (int i = 1; i <= std::min(n, 4); ++i) Hide("g" + std::to_string(i) + "_gq");
    if (n >= 5) Hide("g5_gq_b");
    // At six classrooms plate g7 is already shown but still walled off; the seventh removes the
    // wall.
    if (n == 6) Show("g7_gq");
    if (n >= 6) Hide("g6_gq");
    if (n == 7) Hide("g7_gq");
}

void BlockMgr::UnLockBlock_Chapter_4(int n) {
    // The machine comes at two classrooms here, against five in chapters 1 and 3. The flag is
    // shared with them, so one BlockMgr object starts the timer once.
    if (n >= 2 && isFristUnlock) {
        StartVendingMachine();
        showVendingGold();
        isFristUnlock = false;
    }
    EnableAutoSellBoxClider(n >= 2);
    if (n <= 0 || n >= 7) return;
    // Plates: g1 and g2 at one classroom, then one more per count (3 and 4 share g4).
    const int last = n == 1 ? 2 : n == 2 ? 3 : n <= 4 ? 4 : n;
    for (int i = 1; i <= 6; ++i) Show("g" + std::to_string(i), i <= last);
    // The walls go down one step behind the plates. With n = 2 the plates g1 to g3 are shown,
    // g1_gq and g2_gq are hidden, and g3_gq is put up as the new edge. Five and six both hide four
    // walls.
    const int wallsHidden = n == 1 ? 1 : n == 2 ? 2 : n <= 4 ? 3 : 4;
    for (int i = 1; i <= wallsHidden; ++i) Hide("g" + std::to_string(i) + "_gq");
    if (n == 2) Show("g3_gq");
}

}  // namespace world
