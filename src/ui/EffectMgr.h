// The campus effects: money pop-ups, pooled effects, the room unlock and upgrade sequences, and the one
// argument record of the fly-to-display currency panel.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BigInt.h"
#include "core/Singleton.h"
#include "engine/assets/TextureSprite.h"
#include "engine/time/Routine.h"
#include "save/SaveTypes.h"
#include "ui/Eff_Id.h"
#include "ui/UpgradeEff.h"

namespace save {
struct ClassRoomSave;
}

namespace ui {

class EffectObject;
class SceneModelEffertPos;
struct AddGoldAnimPanelData;
enum class UIEffType : int;

// What the room sequences ask of the campus and its rooms; the start-up fills these in, and an empty one
// is skipped.
struct RoomSequenceHooks {
    // The camera's glide to a room, calling back on arrival; the two classroom glides of chapters 3 and 4
    // that pass by the building first.
    std::function<void(Eff_Id, int32_t index, bool, std::function<void()>)> glide;
    std::function<void(const UpgradeEff&, std::function<void()>)> glideChapter3Room7, glideChapter4Room6;
    // The campus root the anchors hang under, and a classroom's view parent.
    std::function<engine::Transform*()> campusRoot;
    std::function<engine::Transform*(int32_t slot)> classRoomView;
    // A classroom shown open, and the next one shown waiting (its record may be missing).
    std::function<void(int32_t slot, save::ClassRoomSave&)> classRoomOpened;
    std::function<void(int32_t slot, save::ClassRoomSave*)> classRoomWaiting;
    // Per room kind: its unlock once the camera is there, the start of its upgrade sparkles, and the swap of
    // its models when they end.
    std::map<Eff_Id, std::function<void(int32_t index, int32_t roomId)>> unlocked;
    std::map<Eff_Id, std::function<void()>> upgradeBegins;
    std::map<Eff_Id, std::function<void(const UpgradeEff&)>> renderModel;
    // The tutorial: whether one runs, and the touch guide that waited for the sequence.
    std::function<bool()> guideRunning;
    std::function<void(save::GuideStep)> playGuide;
};

class EffectMgr : public core::Singleton<EffectMgr> {
public:
    using ObjectRef = engine::Ref<EffectObject>;

    std::map<int32_t, std::shared_ptr<UpgradeEff>> upgradeEff;
    std::map<Eff_Id, std::map<int32_t, ObjectRef>> effTransDic;
    std::vector<ObjectRef> roomUpgradeEffList_More;
    std::array<ObjectRef, 3> roomUpgradeEffList_Less{};
    std::array<ObjectRef, 2> promoteUpEffList{};
    std::array<ObjectRef, 3> LockerUpEffList{};
    std::array<ObjectRef, 5> CashCheckEffList{};
    std::array<ObjectRef, 7> MoneyEffList{};
    std::vector<engine::Ref<engine::GameObject>> buildProp_EffParent;
    std::vector<engine::Ref<engine::GameObject>> PropParent;
    engine::Ref<SceneModelEffertPos> ModelEffPos;
    std::shared_ptr<AddGoldAnimPanelData> uiEffData;
    bool beginUnlock = false;
    int32_t roomIdListIndex = 0;
    std::vector<std::pair<int32_t, int32_t>> roomIdList;  // [build slot, classroom id]
    std::map<int32_t, save::ClassRoomSave>* classRoomSaveDic = nullptr;
    int32_t upRoomIndex = 0;
    float waitOneS = 1;
    float renderProp = 0.1f;
    bool beginUpPromote = false;

    // While set, the top bar holds its once-a-second refresh of gold, stars and magic stones, so that a
    // number changes only when its flight lands.
    static inline bool isAddWishHoushGold = false;
    static inline std::deque<save::GuideStep> UpRoomEffOverAction;
    static inline bool UpRoomEffIng = false;

    EffectMgr() = default;
    EffectMgr(const EffectMgr& other) : core::Singleton<EffectMgr>(other) {}

    // The pre-made effects of this chapter scene (a second call replaces them).
    void OnInit();

    // ---- pop-ups and pooled effects ------------------------------------------------------------------
    void PlayEffect(Eff_Id eff, int32_t key, engine::Transform* parent, const core::BigInteger& amount,
                    std::function<void()> action = nullptr);
    void PlayPromoteGoldEff(int32_t key, engine::Transform* parent, const core::BigInteger& amount,
                            bool isChapter3, const std::vector<int32_t>& magicianID);
    void PlayCashCheckGoldEff(int32_t key, engine::Transform* parent, const core::BigInteger& amount);
    void PlayStudyGoldEff(engine::Transform* parent, const core::BigInteger& amount);
    void PlayCantingGoldEff(int32_t key, engine::Transform* parent, const core::BigInteger& amount);
    void PlayShopRoomGoldEff(int32_t key, engine::Transform* parent);
    void PlayClassRoomPromoteEff(engine::Transform* parent);
    void PlayZeriviziHidelEff(engine::Transform* parent, int32_t key);
    void PlayPromoteEff(int32_t key, engine::Transform* parent);
    void PlayFailEff(engine::Transform* parent);

    // ---- currency flights to the top bar (the fly-to-display overlay) ------------------------------
    // One flight; a second later the top bar shows the new numbers.
    static void PlayGoldUIEff(UIEffType type, const std::string& text);
    // The special award with its own icon.
    static void PlayGoldUIEff(const engine::assets::SpritePtr& sprite, const std::string& text);
    // Several flights a second apart (`PlayUIGoldEff` as a routine), kinds `none` skipped.
    static void PlayGoldUIEffs(std::vector<UIEffType> types, std::vector<std::string> texts);
    static engine::Routine PlayUIGoldEff(std::vector<UIEffType> types, std::vector<std::string> texts);
    // The offline revenue's gold flight, then the magicians' experience badges on the home page.
    static void PlayOfflineEff(const std::string& text, std::map<int, int> magicianExp);

    // ---- room sequences ------------------------------------------------------------------------------
    static inline RoomSequenceHooks Rooms;
    void PlayUnlockRoomEff(int32_t index, int32_t roomId, Eff_Id eff, engine::Transform* parent);
    void PlayRoomListEff(const std::vector<std::pair<int32_t, int32_t>>& list);
    void ClassRoomUpgradeEff();
    void ClearUpgradeEffDic() { upgradeEff.clear(); }
    void PromoteUpgradeEff();
    void AddEffParent(engine::GameObject* object);
    void RemoveAllPos();
    // The descriptor under `key`, made on first use (the upgrade panels fill it while they are open).
    UpgradeEff& GetUpgradeEff(int32_t key);

    // Seconds a pooled effect stays out before it goes back to its pool.
    static constexpr float kPooledEffectLife = 3;

protected:
    void Update() override;

private:
    EffectObject* makeEffect(const std::string& name);
    EffectObject* spawnPooled(const std::string& name, engine::Transform* parent);
    void InitEffPerfab(Eff_Id eff, int32_t key, engine::Transform* parent, const core::BigInteger& amount,
                       std::function<void()> action);
    void unlockArrived(int32_t index, int32_t roomId, Eff_Id eff, engine::Transform* parent);
    void roomListStep();
    void roomListDone();
    void ensureAnchors();
    void IPlayRoomPropEff();
    void WaitLookRoom();
    void UpRoomEffOver();
    void finishUpgrade();
    void startDeferredGuide();
    std::vector<engine::Ref<engine::GameObject>> GetUpgradeRoomEffectPos(const UpgradeEff& eff);
    void ClearNeedlessEffPos(std::vector<engine::Ref<engine::GameObject>>& list);
    void RenderSceneModel(const UpgradeEff& eff);
    void playPromoteUpgrade();

    std::vector<engine::Ref<engine::GameObject>> made_;  // the pre-made objects, for a second OnInit
};

}  // namespace ui
