// Go-there actions: each condition's room, its look point and the marker place by chapter.
#include "guidance/tasks/TaskAction.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "guidance/tasks/TaskManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/CameraExcursion.h"

namespace guidance {

namespace {

using save::PlayerDataMgr;
using ui::E_GuidePoint;
using ui::Eff_Id;
using Destination = TaskAction::Destination;

// Turns a task's condition into a place to go and takes the player there. DestinationOf combines
// the condition's values with the current chapter, its save records and the table rows to pick a
// camera effect, a room and a marker point. Run hands the first two to the camera excursion and
// the marker to the task manager. An empty result means there is nowhere to go, while a
// destination may also lack its camera or its marker.
constexpr int kNone = std::numeric_limits<int>::min();

std::optional<E_GuidePoint> point(int value) {
    // The sentinel lies far outside the point numbers because 0 is a real point, the one
    // conditions 1 and 2 use.
    if (value == kNone) return std::nullopt;
    return static_cast<E_GuidePoint>(value);
}

// The marker by chapter: chapter 1, chapter 2, chapter 4 (the chain does not run in chapter 3).
int byChapter(int chapter, int one, int two, int four) {
    return chapter == 1 ? one : chapter == 2 ? two : chapter == 4 ? four : kNone;
}

template <class Dic, class Pred>
int firstKey(const Dic& dic, Pred pred) {
    for (const auto& [key, record] : dic)
        if (pred(record)) return key;
    // Callers read 0 as not found, so a record stored under key 0 could not be told from a miss.
    return 0;
}

bool contains(const tables::NumberArray<std::int32_t>& list, int value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

std::optional<Destination> TaskAction::DestinationOf(int conditionId,
                                                     const std::vector<std::int32_t>& values) {
    // With this check passed, the default branch of the switch can only mean 35 or 36.
    if (conditionId < 1 || conditionId > 36) {
        engine::log::Info("task go-there: no action for condition {}", conditionId);
        return std::nullopt;
    }
    const int ch = PlayerDataMgr::GetGameChaperId();
    // May be null, so the branches that read the chapter's records test it first.
    const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    const int a = values.empty() ? 0 : values[0];
    auto go = [&](Eff_Id eff, int room, int one, int two, int four) {
        return Destination{eff, room, point(byChapter(ch, one, two, four))};
    };
    // Classroom a's marker: a − 1 in chapter 1, a + 33 in chapter 2, none in chapter 4.
    auto classroom = [&](int room) { return go(Eff_Id::CamTo_ClassRoom, room, a - 1, a + 33, kNone); };
    auto classroomOfA = [&]() -> std::optional<Destination> {
        // Looks up the key under which classroom a is saved. The camera goes to that key, but the
        // marker still follows a: classroom 3 saved under key 2 gives room 2 with point 2 in
        // chapter 1 or 36 in chapter 2.
        const int k =
            c ? firstKey(c->classRoomSaveDic, [&](const auto& r) { return r.classRoomID == a; }) : 0;
        if (!k) return std::nullopt;
        return classroom(k);
    };
    // Promotion r has the same marker in chapters 1, 2 and 4: r = 3 gives point 19.
    auto promote = [&](int r) { return go(Eff_Id::Eff_Promote, r, 2 * r + 13, 2 * r + 13, 2 * r + 13); };
    auto shopOfA = [&](bool byIndex) -> std::optional<Destination> {
        if (!c) return std::nullopt;
        for (const auto& [key, shop] : c->shopRoomSaveDic)
            if (shop.shopRoomID == a) {
                // The number for both room and marker is either the shop's own index or its key in
                // the records; number 2 gives point 47.
                const int n = byIndex ? shop.shopIndex : key;
                return go(Eff_Id::CamTo_ShopRoom, n, n + 45, n + 45, n + 45);
            }
        return std::nullopt;
    };
    switch (conditionId) {
        case 1:
            engine::log::Info("建造第一间教室");
            return go(Eff_Id::CamTo_ClassRoom, 1, 0, 0, 0);
        case 2:
            return go(Eff_Id::CamTo_ClassRoom, 1, 0, 0, 0);
        case 3:
            return go(Eff_Id::CamTo_CashCheck, 1, 10, 10, kNone);
        case 4:
        case 8:
            return go(Eff_Id::CamTo_Reception, 2, 29, 50, kNone);
        case 5: {
            const int n = ClassRoomPlot_DataBase::GetArrayLenth(-1);
            // The first plot whose list of classrooms holds a decides the room; rows that cannot
            // be read are skipped.
            for (int i = 0; i < n; ++i)
                if (const auto* row = ClassRoomPlot_DataBase::GetPropertyByIndex(i, -1))
                    if (contains(row->ClassRoomID, a)) return classroom(row->PlotID);
            return std::nullopt;
        }
        case 6:
        case 7:
        case 9:
            return classroomOfA();
        case 10: {
            const int n = Advancer_DataBase::GetArrayLenth(-1);
            for (int i = 0; i < n; ++i)
                if (const auto* row = Advancer_DataBase::GetPropertyByIndex(i, -1))
                    if (contains(row->CanAdvancerMagcian, a)) return promote(row->ID);
            return std::nullopt;
        }
        case 11:
        case 12:
            return go(Eff_Id::CamTo_Locker, 1, 13, 33, kNone);
        case 13:
        case 14:
            return go(Eff_Id::CamTo_CashCheck, 1, 10, 32, kNone);
        case 15:
        case 16:
        case 17:
            return promote(a);
        case 18: {
            if (!c) return std::nullopt;
            int best = 0, bestNeed = std::numeric_limits<int>::max();
            for (const auto& [key, room] : c->liveRoomSaveDic) {
                // Of the rooms waiting to open, the one with the lowest Preconditio wins, and the
                // first visited wins a tie. If rooms 2 and 4 wait with needs 5 and 3, room 4 is
                // chosen, with point 21 in chapter 1 or 42 in chapter 2.
                if (room.roomState != save::RoomState::WaitOpen) continue;
                const auto* row = LiveRoomBase_DataBase::GetPropertyByIndex(key - 1, -1);
                const int need = row ? row->Preconditio : std::numeric_limits<int>::max();
                // Testing best first lets a room without a table row, whose need is the maximum,
                // still be chosen when no other waits.
                if (!best || need < bestNeed) best = key, bestNeed = need;
            }
            if (!best) return std::nullopt;
            return go(Eff_Id::CamTo_LiveRoom, best, best + 17, best + 38, kNone);
        }
        case 19:
        case 20:
            return go(Eff_Id::CamTo_LiveRoom, a, a + 17, a + 38, kNone);
        case 21:
        case 22:
        case 23:
            return go(Eff_Id::CamTo_CanTingRoom, 1, 24, 42, kNone);
        case 24:
            return go(Eff_Id::CamTo_CashCheck, 2, 11, 11, 11);
        case 25: {
            if (ch == 4 || !c) return std::nullopt;
            const int open =
                int(std::count_if(c->shopRoomSaveDic.begin(), c->shopRoomSaveDic.end(),
                                  [](const auto& s) { return s.second.roomState == save::RoomState::Open; }));
            // The target is the shop after those open: with one open it is shop 2 and point 47.
            // Three open shops leave no next one.
            if (open > 2) {
                engine::log::Error("超出最大商铺数量");
                return std::nullopt;
            }
            return go(Eff_Id::CamTo_ShopRoom, open + 1, open + 46, open + 46, kNone);
        }
        case 26:
            return shopOfA(false);
        case 27:
        case 28:
            return shopOfA(true);
        case 29:
        case 30:
            // A destination without camera or marker, unlike nullopt: Run does nothing with it,
            // but a caller can tell it from a missing room.
            return Destination{};
        case 31:
        case 32:
        case 33:
        case 34:
            return go(Eff_Id::CamTo_Library, 1, 44, 44, 44);
        default:  // 35, 36
            return go(Eff_Id::CamTo_SpecShop, 1, 49, 49, 49);
    }
}

void TaskAction::Run(int conditionId, const std::vector<std::int32_t>& values) {
    const std::optional<Destination> to = DestinationOf(conditionId, values);
    if (!to) return;
    // Camera and marker are handled separately, so condition 3 in chapter 4 moves the camera and
    // places no marker.
    if (to->camera)
        if (auto* cam = world::CameraExcursion::Instance())
            cam->UpdateChangeCamPos(*to->camera, to->roomIndex, false);
    if (to->marker)
        if (auto* chain = TaskManager::Instance()) chain->GenerationGuidePoint(*to->marker);
}

}  // namespace guidance
