// Map pieces: shows and hides the ground plates, walls, plots and scenery of the chapter scene so that the
// campus on screen matches the rooms the player has.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Singleton.h"
#include "engine/input/Physics.h"
#include "engine/scene/Object.h"
#include "save/SaveTypes.h"
#include "save/records/LivingRecords.h"

namespace world {

// Lives with the chapter scene (placed on its map root). Keeps no saved state: every call recomputes the
// pieces from the counts it is given or reads through the access point.
class BlockMgr : public core::Singleton<BlockMgr> {
public:
    // The dormitories' records by side of the campus: ids 0 to 3 stand on the left.
    static void CountLiveRoomSides(const save::Dict<std::int32_t, save::LiveRoomSave>* records, int& left,
                                   int& right);
    // Finds the current chapter's pieces; chapter 2 then hides all its scenery variants.
    void Init();

    // The pieces of the chapter for that many classrooms (what the caller counts differs by chapter).
    void UnLockBlock(int classRoomCount);
    void CheckLiveRoom_Left_Block(int count);
    void CheckLiveRoom_Right_Block(int count);
    void CheckShopRoomBlock(int shopRoomCount);
    void CheckCanTingRoomBlock(bool unlocked);
    void CheckLibraryBlock(bool unlocked);
    void CheckZhouBian();
    void CheckZhouBian_Chapter_1();
    void CheckZhouBian_Chapter_2();
    void EnableCashCheckBoxClider(int id, bool enable);
    void EnableAutoSellBoxClider(bool enable);
    void HideClass6_Desk_Chapter4(int index);
    void LoadChpter4_G6_Door();
    bool IsShowThirdCashChecker() const;

    // The piece of that scene name found by Init; null when the scene lacks it or Init has not run.
    engine::GameObject* Piece(std::string_view name) const;

    // Still to come: the vending machine's first availability (chapters 1, 3, 4) and the first call (2).
    bool isFristUnlock = true;
    bool firstGrener = true;

    engine::Ref<engine::GameObject> AdministratorModel_1;
    engine::Ref<engine::GameObject> AdministratorModel_2;
    engine::Ref<engine::GameObject> AdministratorModel_3;
    engine::Ref<engine::GameObject> AdministratorModel_4;

    static constexpr int kClass6DeskCount = 12;

private:
    void UnLockBlock_Chapter_1(int n);
    void UnLockBlock_Chapter_2(int n);
    void UnLockBlock_Chapter_3(int n);
    void UnLockBlock_Chapter_4(int n);
    void StartVendingMachine();
    void GrenerAdministrator();

    // Finds `name` anywhere under `root` and keeps it; false when it is missing.
    bool Keep(engine::Transform& root, std::string_view name);
    void KeepCollider(engine::Transform& root, std::string_view path, std::string_view key);
    void Show(std::string_view name, bool show = true);
    void Hide(std::string_view name) { Show(name, false); }
    // Child `index` (0-based) of a kept piece.
    void ShowChild(std::string_view name, int index, bool show);
    void EnableCollider(std::string_view key, bool enable);

    int chapter_ = 0;
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> pieces_;
    std::unordered_map<std::string, engine::Ref<engine::BoxCollider>> colliders_;
    engine::Ref<engine::GameObject> groundChapter4Trans;
    engine::Ref<engine::GameObject> zhoubian_;
};

}  // namespace world
