// The canteen room model's dressing: room parts, desks of the seat units, plates and chapter 3's props.
#include <algorithm>
#include <string>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/CanTingRoomPathMgr.h"
#include "world/LocalMgr.h"

namespace services {

using save::PlayerDataMgr;

namespace {

// Dresses the canteen room model from the saved level and seat units, then extends it one step at
// a time. Init sets room parts, props and desks together; later UpGradeCanTingRoom and
// UnlockeSitCount each apply a single new level or unit. Desk positions come from point set 1 of
// CanTingRoomPathMgr, which must be filled beforehand. In chapters 1 and 2 the desks are kept by
// index in canTingRoomSeatList, where ShowCanPang finds the one for a seat; chapter 3 desks are
// not entered there, so plate calls change nothing in that chapter.
engine::Transform* deskParent() {
    world::LocalMgr* local = world::LocalMgr::Instance();
    return local ? local->GetCanTingRoomViewParentTrans(1) : nullptr;
}

CanTingRoomPoint* points() {
    CanTingRoomPathMgr* paths = CanTingRoomPathMgr::Instance();
    return paths ? paths->GetCanTingRoomPoint(1) : nullptr;
}

struct Prop {
    int level;
    const char* bundle;
    glm::vec3 at;
};
constexpr Prop kChapter3Props[] = {{4, "cangting_C_4_feiqiu", {1.355f, -0.125f, -6.733f}},
                                   {7, "cangting_C_4_feiqiu", {-1.693f, -0.122f, -6.696f}},
                                   {9, "cangting_C_9", {18.09918f, -1.373092f, 26.4505f}}};

// Where a prop stands on `model`: our room marks its places ("PropPos/Prop_<level>"), since the fixed
// places fit a far larger room and would stand outside ours; a model without the mark takes them.
glm::vec3 propPlace(engine::Transform& model, const Prop& prop) {
    // Both positions are local, so their sum is the place in the model's space as long as
    // "PropPos" itself is neither turned nor scaled.
    if (engine::Transform* marks = model.Find("PropPos"))
        if (engine::Transform* at = marks->Find("Prop_" + std::to_string(prop.level)))
            return marks->localPosition() + at->localPosition();
    return prop.at;
}

}  // namespace

// Seats 0 to 7 and 8 to 15 each run over the four desks, two per desk: seat 13 gives 13 % 8 = 5,
// and 5 / 2 = desk 2. A seat out of range counts as desk 0.
int CanTingRoomViewBind::GetDeskIndex(int seat) {
    if (seat < 0 || seat > 15) return 0;
    return (seat % 8) / 2;
}

// The second eight seats use places 2 and 3 of their desk: seat 13 gives 1 + 2 = place 3.
int CanTingRoomViewBind::GetCanPanIndex(int seat) {
    return seat < 8 ? seat % 2 : seat % 2 + 2;
}

// The double form differs only in chapters 1 and 2. The empty name tells LoadOneChair that there
// is nothing to load.
const char* CanTingRoomViewBind::DeskModel(int chapter, bool isDouble) {
    switch (chapter) {
        case 1:
            return isDouble ? "cangting_A_desk_1_b" : "cangting_A_desk_1_a";
        case 2:
            return isDouble ? "cangting_B_desk_1_b" : "cangting_B_desk_1_a";
        case 3:
            return "canting_C_desk_1";
        default:
            return "";
    }
}

void CanTingRoomViewBind::Init(int canTingID, const save::CanTingRoomSave& record) {
    m_canTingID = canTingID;
    m_chapterID = PlayerDataMgr::GetGameChaperId();
    canTingRoomPartArray.clear();
    if (engine::Transform* parts = transform().Find("RoomPart"))
        for (int i = 0; i < parts->childCount(); ++i)
            canTingRoomPartArray.emplace_back(&parts->GetChild(i)->gameObject());
    ShowRoomPaty(record.canTingLevel);
    InstantiateAnimation(record.canTingLevel, true);
    InstantiateChair(record.unlockSitCount);
}

// Part i shows while i is below the level, so level 3 shows parts 0, 1 and 2 and hides the rest.
// The order of the children is therefore the order of unlocking.
void CanTingRoomViewBind::ShowRoomPaty(int level) {
    for (std::size_t i = 0; i < canTingRoomPartArray.size(); ++i)
        if (canTingRoomPartArray[i]) canTingRoomPartArray[i]->SetActive(static_cast<int>(i) < level);
}

// With init, every prop up to the level is placed; on an upgrade only the one of exactly that
// level, since the earlier ones already stand. At level 7, init places the props of 4 and 7, an
// upgrade just that of 7. Nothing looks for a prop already placed, so init belongs to a fresh
// model, and upgrades must not skip a level.
void CanTingRoomViewBind::InstantiateAnimation(int level, bool init) {
    if (m_chapterID != 3) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    for (const Prop& prop : kChapter3Props) {
        if (init ? prop.level > level : prop.level != level) continue;
        engine::Transform* model = assets.LoadGameobj(prop.bundle);
        if (!model) continue;
        model->SetParent(&transform(), false);
        model->SetLocalPosition(propPlace(transform(), prop));
        assets.UnloadAsset(prop.bundle, false, false);
    }
}

void CanTingRoomViewBind::InstantiateChair(int units) {
    canTingRoomSeatList.assign(douDeskCount, nullptr);
    placed_ = 0;
    if (m_chapterID == 3) {
        for (int i = 0; i < units; ++i) LoadChapter3Desk(i);
        return;
    }
    // Up to four units each bring a single desk: three units fill desks 0 to 2.
    if (units <= 4) {
        for (int d = 0; d < std::min(units, douDeskCount); ++d) LoadOneChair(false, d);
        return;
    }
    // Beyond four, every desk stands and each further unit makes one double: with six units desks
    // 0 and 1 are double, the rest single.
    for (int d = 0; d < douDeskCount; ++d) LoadOneChair(d < units - 4, d);
}

void CanTingRoomViewBind::LoadChapter3Desk(int unit) {
    CanTingRoomPoint* p = points();
    engine::Transform* parent = deskParent();
    if (!p || !parent) return;
    engine::Transform* desk = core::AssetMgr::Instance().LoadGameobj(DeskModel(3, false));
    if (!desk) return;
    desk->SetParent(parent, false);
    desk->SetPosition(p->GetDeskPos_Chapter3(unit));
    ++placed_;
}

void CanTingRoomViewBind::LoadOneChair(bool isDouble, int desk) {
    const std::string name = DeskModel(m_chapterID, isDouble);
    if (name.empty()) {
        engine::log::Info("找不到餐厅椅子ab包名");
        return;
    }
    CanTingRoomPoint* p = points();
    engine::Transform* parent = deskParent();
    if (!p || !parent || desk < 0 || desk >= douDeskCount) return;
    engine::Transform* model = core::AssetMgr::Instance().LoadGameobj(name);
    if (!model) return;
    model->SetParent(parent, false);
    model->SetPosition(p->GetDeskPos(desk));
    model->SetSiblingIndex(desk);
    CanTingRoomSeat* seat = model->gameObject().GetComponent<CanTingRoomSeat>();
    if (!seat) seat = model->gameObject().AddComponent<CanTingRoomSeat>();
    // Must run before ShowCanPan, which finds no places until the dictionary is filled.
    seat->Init();
    canTingRoomSeatList[static_cast<std::size_t>(desk)] = seat;
    ++placed_;
}

// n is the total including the new unit. In chapters 1 and 2, n = 3 adds single desk 2, while n =
// 6 replaces desk 1 with its double form.
void CanTingRoomViewBind::UnlockeSitCount(int n) {
    if (m_chapterID == 3) return LoadChapter3Desk(n - 1);
    if (n <= 4) return LoadOneChair(false, n - 1);
    const int desk = n - 5;
    if (desk < 0 || desk >= douDeskCount) return;
    if (CanTingRoomSeat* old = canTingRoomSeatList[static_cast<std::size_t>(desk)]) {
        engine::Destroy(&old->gameObject());
        --placed_;
    }
    // Cleared before loading, so if the double desk fails to load the slot is empty and does not
    // point at the destroyed one.
    canTingRoomSeatList[static_cast<std::size_t>(desk)] = nullptr;
    LoadOneChair(true, desk);
}

void CanTingRoomViewBind::ShowCanPang(int seat, bool show) {
    const int desk = GetDeskIndex(seat);
    if (desk < 0 || desk >= static_cast<int>(canTingRoomSeatList.size())) return;
    if (CanTingRoomSeat* s = canTingRoomSeatList[static_cast<std::size_t>(desk)])
        s->ShowCanPan(GetCanPanIndex(seat), show);
}

void CanTingRoomViewBind::UpGradeCanTingRoom(int level) {
    ShowRoomPaty(level);
    InstantiateAnimation(level, false);
}

}  // namespace services
