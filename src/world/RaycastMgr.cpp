// The tap rule and the dispatch by tag.
#include "world/RaycastMgr.h"

#include <array>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "save/PlayerDataMgr.h"
#include "world/CarmerMgr.h"

namespace world {

namespace {

// Turns a short, steady first touch into a ray from the main camera and runs the action registered
// for the tag of the object hit. Update feeds the live touch to ShootRay_Touch, which tracks it
// from press to lift; an accepted tap goes on to ShootPointRay and then HandleCompareTag. The
// actions sit in one static table, created on first use and shared by the static setters and the
// dispatch, so other subsystems can register without holding an instance.
RaycastMgr::TagActionTable& actions() {
    static RaycastMgr::TagActionTable table;
    return table;
}

// The panel or action each tag leads to, for the line logged while its owner is not built yet.
constexpr std::array<std::string_view, kTagTypeCount> kTagTargets = {
    "",                       // StartTag
    "CashCheckPanel",         // CashCheck
    "LockerRoom",             // ChangeCloth
    "ClassRoomUpgradePanel",  // ClassRoom
    "Dormitory",              // LiveRoom
    "OfficePanel",            // OfficeRoom
    "ShopUpgradePanel",       // ShopRoom
    "CanTingPanel",           // CanTingRoom
    "WaitOpen.OnClickWaitOpen",
    "ReceptionPanel",  // Reception, entry type 1
    "ReceptionPanel",  // Admission, entry type 2
    "AdvancePanel",    // Promote
    "FountainPanel",
    "WishHouseOpenBtn.OpenWishHouseUI",
    "MagicFruitPanel",  // TechTree
    "ReceiveHolyWaterUI.OnClickUI",
    "SceneEventsPanel",  // Zerivizi
    "ShopRoomGoldUIMgr.ReceiveGold",
    "SpecialEventMgr.OpenUIPanel",  // Reporter
    "SpecialEventMgr.OpenUIPanel",  // FlyHorse
    "MagicFruitClickUI.OnClickUI",
    "VendingMachinePanel",  // AutoSell
    "LibraryRoomPanel",
    "SpecShopUpgradePanel",
    "ExamRoomPanel",  // TrainingRoom
    "DailyDivinationMgr.ClickUIOpenUIPanel",
    "JewelMallPanel",  // Merchant
    "",                // EndTag
};

// Tags are matched by their strings; StartTag and EndTag have no action.
bool tagOf(const engine::GameObject& object, TagType& out) {
    // The loop leaves out the first and last tag, which are only range markers.
    for (int i = 1; i < kTagTypeCount - 1; ++i)
        if (object.CompareTag(kTagTypeNames[size_t(i)])) {
            out = static_cast<TagType>(i);
            return true;
        }
    // On false, `out` is left unset, so callers must test the result before reading it.
    return false;
}

}  // namespace

void RaycastMgr::SetTagAction(TagType tag, TagAction action) {
    const auto i = static_cast<int32_t>(tag);
    // Uses the same range as tagOf and rejects a negative value before it is cast to an array
    // index. Passing an empty action clears the entry, and taps on that tag are then only logged.
    if (i <= 0 || i >= kTagTypeCount - 1) return;
    actions()[size_t(i)] = std::move(action);
}

void RaycastMgr::ClearTagActions() {
    for (auto& a : actions()) a = nullptr;
}

// Returns a copy, so a caller can keep it, change the live table and later restore it through
// SetTagActions.
RaycastMgr::TagActionTable RaycastMgr::TagActions() {
    return actions();
}

void RaycastMgr::SetTagActions(TagActionTable table) {
    actions() = std::move(table);
}

// The text affects only the log: a tag with an empty line, such as CashCheck, is still dispatched.
std::string RaycastMgr::TapLog(TagType tag, engine::GameObject& hit) {
    switch (tag) {
        case TagType::CashCheck:
            return {};
        case TagType::Reception:
            return "点击接待处";
        case TagType::ChangeCloth:
            return "点击更衣室";
        case TagType::ClassRoom:
            return "点击教室" + hit.name();
        // The dormitory id is the dormitory's own; its component logs it with the panel it opens.
        case TagType::LiveRoom:
            return "点击宿舍";
        case TagType::CanTingRoom:
            return "点击餐厅";
        case TagType::OfficeRoom:
            return "点击办公室";
        case TagType::ShopRoom:
            return "点击商店";
        case TagType::WaitOpen:
            return "等待开启";
        case TagType::TechTree:
            return "点击魔法树";
        case TagType::Fountain:
            return "点击喷泉";
        case TagType::WishHouse:
            return "点击许愿屋";
        case TagType::ReceiveHolyWaterUI:
            return "点击喷泉上面的UI";
        case TagType::Zerivizi:
            return "点击摄魂怪";
        case TagType::ShopRoomGoldUI:
            return "点击商店收取金币UI";
        case TagType::Promote:
            return "点击进阶台";
        case TagType::Reporter:
            return "点击记者";
        case TagType::FlyHorse:
            return "点击飞马";
        case TagType::Admission:
            return "点击招生台";
        case TagType::MagicTreeUI:
            return "领取魔法树果实UI";
        case TagType::AutoSell:
            return "点击自动贩卖机";
        case TagType::LibrayRoom:
            return "点击图书馆";
        case TagType::SpecShopRoom:
            return "点击特殊商店";
        case TagType::TrainingRoom:
            return "点击训练厂";
        case TagType::DaliyDivinationUI:
            return "每日占卜";
        case TagType::Merchant:
            return "商人";
        default:
            return {};
    }
}

void RaycastMgr::Update() {
    const engine::Input& input = engine::Input::Get();
    // Only the first finger is followed; further touches have no effect on the tap.
    if (input.TouchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    // The interface test matters only at the press. Later phases pass false here, and the refusal
    // is carried by mouseMoved until the next press.
    const bool overUi = touch.phase == engine::TouchPhase::Began &&
                        (engine::EventSystem::Get().IsPointerOverGameObject(touch.fingerId) ||
                         engine::EventSystem::Get().PressStartedOverUi(touch.fingerId));
    engine::World* world = engine::World::Current();
    // Without a current world the time is passed as 0.
    ShootRay_Touch(touch, overUi, world ? float(world->time()) : 0);
}

void RaycastMgr::ShootRay_Touch(const engine::Touch& touch, bool overUi, float now) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (overUi) {
                // Marks a press that began on a widget as already moved, so lifting the finger
                // over the campus does not count as a tap.
                mouseMoved = true;
                break;
            }
            mouseMoved = false;
            enterVec2 = touch.position;
            enterTime = now;
            break;
        case engine::TouchPhase::Moved:
            // Measures the straight distance from the press point, in pixels. At the default 20, a
            // drift of exactly 20 still counts as a tap and 21 does not. Once set, the flag stays
            // until the next press, even if the finger returns.
            if (glm::distance(touch.position, enterVec2) > fingerMoveDistance) mouseMoved = true;
            break;
        case engine::TouchPhase::Ended:
            // The time limit is inclusive: at the default 1.5, a press at 10.0 can be lifted up to
            // 11.5. The ray goes through the lift position, not the press position.
            if (!mouseMoved && now - enterTime <= clickTime) ShootPointRay(touch.position);
            break;
        default:
            break;
    }
}

void RaycastMgr::ShootPointRay(glm::vec2 inputMousePostion) {
    CarmerMgr* cameras = CarmerMgr::Instance();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    // With no camera manager or main camera the tap is dropped without a log line.
    if (!camera) return;
    ray = camera->ScreenPointToRay(inputMousePostion);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kRayLength)) return;
    // Stored only on a hit, so after a miss the member still holds the previous one.
    // HandleCompareTag reads its target from here.
    raycastHit = hit;
    HandleCompareTag();
}

void RaycastMgr::HandleCompareTag() {
    engine::GameObject* hit = raycastHit.gameObject();
    TagType tag;
    // An object with no known tag ends the tap; its parents are not searched for one.
    if (!hit || !tagOf(*hit, tag)) return;
    std::string line = TapLog(tag, *hit);
    if (!line.empty()) engine::log::Info("{}", line);
    // Campus monsters carry their id on the head in chapter 1 and on the body above it elsewhere.
    engine::GameObject* source = hit;
    // Only the object handed to the action changes; the tag and the log line still come from the
    // object hit. In chapter 2, a hit head with a parent passes that parent, while a head without
    // one passes itself.
    if (tag == TagType::Zerivizi && save::PlayerDataMgr::GetGameChaperId() != 1 && hit->transform().parent())
        source = &hit->transform().parent()->gameObject();
    const TagAction& action = actions()[size_t(tag)];
    if (action) {
        action(*source);
        return;
    }
    // Reached when no action is installed for the tag; the tap has no effect beyond this line.
    engine::log::Info("{} is not built yet: the tap on {} does nothing", kTagTargets[size_t(tag)],
                      hit->name());
}

}  // namespace world
