// Completion checks of the classrooms, the office and the school concept, and the driver.
#include "classrooms/ClassRoomChecks.h"

#include <array>
#include <functional>

#include "classrooms/ClassRoomUpgradeCosts.h"
#include "classrooms/CompletionHooks.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopChecks.h"
#include "tables/TableFamilies.h"
#include "ui/TipsMgr.h"

namespace classrooms {

using save::PlayerDataMgr;

namespace {

int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

}  // namespace

int ClassRoomMaxCount() {
    // Chapters count from 1 and table rows from 0, so chapter 1 reads row 0. A missing row gives
    // 0, which CheckClassRoom treats as not complete.
    const auto* counts = ChapterMaxRoomCount_DataBase::GetPropertyByIndex(chapter() - 1);
    return counts ? counts->ClassRoomMaxCount : 0;
}

bool CheckClassRoom() {
    const int max = ClassRoomMaxCount();
    // A maximum of 0 must fail here, since the loop below would otherwise check nothing and report
    // success. The unlock count is a quick way out before the records are read.
    if (max <= 0 || PlayerDataMgr::GetClassRoomUnlockCount(-1) < max) return false;
    // Plots are numbered from 1 to max, and one shortfall in any of them ends the check.
    for (int s = max; s >= 1; --s) {
        const save::ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(s);
        if (!room || room->classRoomLev < 100 || !room->IsOpenMagicRelic) return false;
        // The tables are keyed by the classroom built on the plot, not by the plot number s.
        const auto* seat = ClassRoomSeat_DataBase::GetPropertyByID(room->classRoomID, -1);
        // The study-time row of the classroom built on the plot: the one its panel upgrades.
        const auto* time = ClassRoomStudyTime_DataBase::GetPropertyByID(room->classRoomID, -1);
        if (!seat || !time || room->unLockSitCount < seat->MaxSitCount) return false;
        // An empty result means the row gives no last level, and the room then counts as
        // unfinished.
        const auto bound = StudyTimeLevelCount(*time);
        if (!bound || room->classRoomServerTimeLev < *bound) return false;
    }
    engine::log::Info("所有教室升级完");
    return true;
}

bool CheckOfficeRoom() {
    auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1);
    if (!offices || offices->empty()) return false;
    const save::OfficeRoomSave* office = PlayerDataMgr::GetOfficeRoomData(1);
    // The head count has to be tested apart from the levels, because the loop below sees only
    // teachers already hired and would pass a half-empty office.
    if (!office || static_cast<int>(office->teacherDic.size()) < ClassRoomMaxCount()) return false;
    for (const auto& [id, teacher] : office->teacherDic) {
        // Teacher ids count from 1 while the lookup is by position, so teacher 1 reads row 0.
        const auto* row = Teachers_DataBase::GetPropertyByIndex(id - 1, -1);
        if (!row || teacher.level < row->maxLevel) return false;
    }
    engine::log::Info("所有办公室升级完");
    return true;
}

bool CheckReception() {
    // The number of rows is the last grade: with 10 rows, grade 9 fails and grade 10 passes.
    if (PlayerDataMgr::GetSchoolConceptGrade(-1) < InstituteOfPhilosophy_DataBase::GetArrayLenth(-1))
        return false;
    engine::log::Info("所有接待处升级完");
    return true;
}

void CheckBuildRote() {
    // A chapter already marked complete returns at once, which keeps the toast from showing again
    // each time the hook is called.
    if (PlayerDataMgr::GetBuildComplete(-1)) return;
    auto always = [](bool on) { return std::function<bool()>([on] { return on; }); };
    const CompletionHooks& hooks = Completion();
    // An empty hook is replaced by a check that answers false, since calling an empty
    // std::function would throw. The hooks are copied on each run, so a replaced one takes effect
    // at the next.
    auto hooked = [&](const std::function<bool()>& check) { return check ? check : always(false); };
    const std::array<std::function<bool()>, 12> checks = {
        &CheckClassRoom,
        &core::CheckLiveRoom,
        &core::CheckCanTingRoom,
        &CheckOfficeRoom,
        hooked(hooks.CheckPromoteRoom),
        hooked(hooks.CheckVendingMachine),
        &core::CheckCashCheck,
        &core::CheckChangeCloth,
        &core::CheckLibraryRoom,
        hooked(hooks.CheckShopRoom),
        hooked(hooks.CheckSpecShopRoom),
        &CheckReception,
    };
    if (!core::RunBuildRoteChecks(checks)) return;
    // The mark is set before the toast and does not depend on it: without a TipsMgr the chapter is
    // still complete.
    PlayerDataMgr::SetBuildComplete(-1);
    if (ui::TipsMgr* tips = ui::TipsMgr::Instance()) tips->OpenTipsUI(ui::TipsType::buildComplete, "");
}

CompletionHooks& Completion() {
    // Built on the first call and shared from then on. The reference is mutable, so a caller can
    // swap a check and CheckBuildRote will pick it up.
    static CompletionHooks hooks{&core::CheckPromoteRoom, &services::CheckVendingMachine,
                                 &services::CheckShopRoom, &services::CheckSpecShopRoom};
    return hooks;
}

void ConnectCompletionChecks() {
    auto& hooks = PlayerDataMgr::Hooks();
    hooks.CheckReception = &CheckReception;
    hooks.CheckBuildRote = &CheckBuildRote;
}

}  // namespace classrooms
