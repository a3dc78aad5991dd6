// The build marker of a locked plot: the room's title, its cost and required stars, a status sign, and
// what a tap on it does.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/TagType.h"

namespace world {

using core::BigInteger;

// A text of the marker: whether it shows and what it says.
struct MarkerText {
    bool shown = false;
    std::string text;
    void Set(std::string value) { shown = true, text = std::move(value); }
};

class WaitOpen : public engine::Component {
public:
    // Which status sign shows; exactly one at a time.
    enum class Sign { None, ShorOfSchoolStar, ShortOfGold, MeetTheCondition, EmptyShopSlot, UnLockLastRoom };

    TagType m_tagType = TagType::StartTag;
    std::int32_t m_buildIndex = 0;
    std::int32_t m_id = 0;
    engine::Ref<engine::GameObject> CanUnLock;
    engine::Ref<engine::GameObject> CoinShort;
    engine::Ref<engine::GameObject> RequireLVShort;
    engine::Ref<engine::GameObject> ShopState;
    engine::Ref<engine::GameObject> UnlockRoom8;
    MarkerText UnlockTxt_CanOpen;
    MarkerText Unlock_CoinShort;
    MarkerText Unlock_LVShort;
    MarkerText build_Text1;
    MarkerText build_Text2;
    engine::Ref<engine::GameObject> ShopHintImg;
    // What a tap does; rebuilt by every status computation; empty means the tap does nothing.
    std::function<void(int buildIndex, int id)> RoomUnLockCallBack;
    glm::vec3 waitPoint{0, 1, 0};
    BigInteger shownGold = 0;  // the gold the marker asks for
    std::array<std::int32_t, 2> buildArr{};
    std::vector<std::array<std::int32_t, 2>> buillist;

    void InitWaitOpen(TagType tagType, int buildIndex, int id);
    // Loads the build marker under `node` at its origin and sets it up for that building; null when the
    // marker cannot be loaded.
    static WaitOpen* PlaceMarker(engine::Transform* node, TagType tagType, int buildIndex, int id);
    void RefreshState();
    void HandleGoldChange_WaiteOpen(std::string_view text, const BigInteger& amount);
    void OnClickWaitOpen();
    void ShowSceneBuild();

    Sign shownSign() const { return sign_; }
    // Fields: "waitPoint" ([x, y, z]).
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindSigns();
    void ShowSign(Sign sign);
    void SetBuidText(const BigInteger& gold, int stars);
    // The common pattern of a kind with gold cost `gold` and `stars` required; `build` is the tap action
    // when both suffice.
    void Pattern(const BigInteger& gold, int stars, const std::string& roomName, const std::string& iconPath,
                 std::function<void(int, int)> build);
    void OpenTipsPanelAction(const std::string& roomName, bool coinShort, const std::string& tipText,
                             const std::string& iconPath);
    std::function<void(int, int)> BuildRoomAction(BigInteger cost);
    std::function<void(int, int)> DirectBuildAction(BigInteger cost);

    void UnlockClassroom(int id);
    void UnLockLastRoom();
    void UnlockLiveRoom(int id);
    void UnlockOfficeRoom();
    void UnShopRoom();
    void UnlockCanTing(int id);
    void UnlockLibrayRoom();
    void UnlockSpecShopRoom();
    void ComputeShopHint();
    void SetBuildRoomList();
    void Subscribe();
    void Unsubscribe();

    Sign sign_ = Sign::None;
    int goldListener_ = 0;
    int starListener_ = 0;
};

}  // namespace world
