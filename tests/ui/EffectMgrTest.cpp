// Money pop-ups and pooled effects of the campus.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "EffectFixture.h"
#include "core/GlobeFunction.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tables/TableFamilies.h"

using core::BigInteger;
using ui::Eff_Id;
using ui::EffectMgr;
using ui::EffectObject;

namespace {

// The tests call the inherited effects manager and then look up what it chose, either in
// effTransDic by effect id and integer key or in the pool's spawned list. The play calls return
// nothing that is used here, so these lookups are how a test gets hold of the pop-up it has to
// check.
class EffectMgrTest : public EffectFixture {
protected:
    engine::Transform* Spot(glm::vec3 p) {
        auto* o = engine::GameObject::Create("Spot");
        o->transform().SetPosition(p);
        return &o->transform();
    }
    static std::string Label(EffectObject* e) {
        return e && e->money_Text ? e->money_Text->text() : "<none>";
    }
    // Gives -1 when there is no effect or no canvas group, so a check for 0 (hidden) or 1 (shown)
    // cannot pass on a missing label.
    static float Alpha(EffectObject* e) { return e && e->Text_CGroup ? e->Text_CGroup->alpha : -1; }
};

TEST_F(EffectMgrTest, PreMadeEffectsAreParkedUnderTheManagerAndRebuiltPerScene) {
    effects->OnInit();
    Frames(1);
    ASSERT_EQ(effects->roomUpgradeEffList_More.size(), 10u);
    std::vector<EffectObject*> all;
    for (auto& e : effects->roomUpgradeEffList_More) all.push_back(e.get());
    // data() turns both containers into plain pointers, which lets them share one initializer
    // list. The length is lost that way, so the inner loop names the 3 itself.
    for (auto* list : {effects->roomUpgradeEffList_Less.data(), effects->LockerUpEffList.data()})
        for (int i = 0; i < 3; ++i) all.push_back(list[i].get());
    for (auto& e : effects->promoteUpEffList) all.push_back(e.get());
    for (auto& e : effects->CashCheckEffList) all.push_back(e.get());
    for (auto& e : effects->MoneyEffList) all.push_back(e.get());
    for (EffectObject* e : all) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->transform().parent(), &effects->transform());
        // glm::vec3(-20) fills all three components: the parking place is (-20, -20, -20).
        EXPECT_EQ(e->transform().position(), glm::vec3(-20));
        ASSERT_NE(e->effect, nullptr);
        EXPECT_FALSE(e->effect->isPlaying());  // nothing sparkles before it is asked to
    }
    // Kept only as an address to compare with after the second OnInit. It must not be dereferenced
    // from then on, since the rebuild replaces the object.
    EffectObject* first = effects->MoneyEffList[0].get();
    effects->OnInit();
    Frames(1);
    EXPECT_EQ(effects->roomUpgradeEffList_More.size(), 10u);
    EXPECT_NE(effects->MoneyEffList[0].get(), first);
    // The total collected before the rebuild must match the children after it. If the second
    // OnInit added a new set without removing the first, the count would be twice as large.
    EXPECT_EQ(effects->transform().childCount(), int(all.size()));
}

TEST_F(EffectMgrTest, ReceptionPopUpsUseOneObjectPerLineAndKeysPastTheTableShowNothing) {
    effects->OnInit();
    engine::Transform* desk = Spot({3, 0, 4});
    // Keys 0 to 6 index MoneyEffList directly: key 3 must show MoneyEffList[3], labelled with the
    // amount 1503.
    for (int key = 0; key <= 6; ++key) {
        effects->PlayCashCheckGoldEff(key, desk, 1500 + key);
        EffectObject* shown = effects->effTransDic[Eff_Id::Eff_CashCheckGold][key].get();
        EXPECT_EQ(shown, effects->MoneyEffList[size_t(key)].get()) << key;
        // The expected text goes through the same number formatter as the pop-up, so this holds
        // the plus sign and the amount without fixing how 1500 is written.
        EXPECT_EQ(Label(shown), "+" + core::GlobeFunction::NumberExtension(BigInteger(1500 + key)));
        EXPECT_EQ(Alpha(shown), 1);
        EXPECT_TRUE(shown->effect->isPlaying());
        EXPECT_EQ(shown->transform().position(), desk->position());
    }
    // A second payment on line 2 replays the same pop-up with the new amount, from its start.
    Seconds(0.5);
    // Shows that the effect has really run on. Without it, the check for time 0 after the second
    // payment would also pass on an effect that never advanced.
    ASSERT_GT(effects->MoneyEffList[2]->effect->time(), 0.4f);
    // The new spot is away from the desk, so the position check below can tell a reused pop-up
    // that stayed from one that moved.
    effects->PlayCashCheckGoldEff(2, Spot({9, 0, 9}), 77);
    EXPECT_EQ(effects->MoneyEffList[2]->effect->time(), 0.0f);
    EXPECT_EQ(effects->effTransDic[Eff_Id::Eff_CashCheckGold][2].get(), effects->MoneyEffList[2].get());
    EXPECT_EQ(Label(effects->MoneyEffList[2].get()), "+77");
    EXPECT_EQ(effects->MoneyEffList[2]->transform().position(), desk->position());  // reuse does not move it
    // 7 is the first key past the seven pop-ups, 12 lies further out and -1 is below the range, so
    // both bounds are tried.
    for (int key : {7, 12, -1}) {
        // The first message is the same for each of the three keys, so an error left over from the
        // previous key would satisfy the check for this one.
        log.Clear();
        const int children = effects->transform().childCount();
        effects->PlayCashCheckGoldEff(key, desk, 10);
        EXPECT_TRUE(log.HasError("报名处特效模型不够EffList.Length:7")) << key;
        EXPECT_TRUE(log.HasError("Id:" + std::to_string(key)));
        // count does not touch the dictionary. A subscript on a standard map would insert an empty
        // entry and so create the very key that must be absent.
        EXPECT_EQ(effects->effTransDic[Eff_Id::Eff_CashCheckGold].count(key), 0u);
        EXPECT_EQ(effects->transform().childCount(), children);
    }
}

TEST_F(EffectMgrTest, KeyedEffectsAreMadeOnceAndRestartedAtTheirKey) {
    engine::Transform* seatA = Spot({1, 0, 1});
    engine::Transform* seatB = Spot({5, 0, 1});
    effects->PlayCantingGoldEff(0, seatA, 40);
    EffectObject* first = effects->effTransDic[Eff_Id::Eff_CanTingGold][0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Label(first), "+40");
    // Unlike the reception pop-ups above, an existing canteen effect is moved: it goes from (1, 0,
    // 1) to (5, 0, 1) while staying the same object.
    effects->PlayCantingGoldEff(0, seatB, 41);  // the same seat key follows the new seat
    EXPECT_EQ(effects->effTransDic[Eff_Id::Eff_CanTingGold][0].get(), first);
    EXPECT_EQ(first->transform().position(), seatB->position());
    effects->PlayCantingGoldEff(1, seatA, 42);
    EXPECT_NE(effects->effTransDic[Eff_Id::Eff_CanTingGold][1].get(), first);

    // A shop sale sparkles without a label.
    effects->PlayShopRoomGoldEff(3, seatA);
    EffectObject* shop = effects->effTransDic[Eff_Id::Eff_ShopRoomGold][3].get();
    ASSERT_NE(shop, nullptr);
    // The text object is there but blank, and its group is at alpha 0. Only the label is hidden,
    // so the effect itself must still be playing.
    EXPECT_EQ(Label(shop), "");
    EXPECT_EQ(Alpha(shop), 0);
    EXPECT_TRUE(shop->effect->isPlaying());

    // A destroyed cached effect is made again.
    engine::DestroyImmediate(&first->gameObject());
    effects->PlayCantingGoldEff(0, seatA, 43);
    EffectObject* again = effects->effTransDic[Eff_Id::Eff_CanTingGold][0].get();
    // Checked for null and for its label, but not compared with first: a new object may be given
    // the memory of the destroyed one, so equal addresses would prove nothing.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Label(again), "+43");
}

TEST_F(EffectMgrTest, PopUpLabelFollowsItsEffectInTheInterfaceWorldLayer) {
    effects->PlayCantingGoldEff(0, Spot({0, 0, 0}), 340);
    EffectObject* e = effects->effTransDic[Eff_Id::Eff_CanTingGold][0].get();
    ASSERT_NE(e->LabelHolder(), nullptr);
    // The label hangs under the interface layer and not under its effect, so it inherits neither
    // position, active state nor lifetime from it. The rest of the test checks that the effect
    // passes on all three.
    engine::Transform* layer = ui::UIPanelManager::Current()->GetPanelParen(ui::UILevel::WorldToScreen);
    EXPECT_EQ(e->LabelHolder()->transform().parent(), layer);
    Frames(2);
    const glm::vec2 before = e->LabelHolder()->anchoredPosition();
    e->transform().SetPosition({4, 0, -4});
    Frames(2);
    EXPECT_NE(e->LabelHolder()->anchoredPosition(), before);
    engine::GameObject* label = &e->LabelHolder()->gameObject();
    e->gameObject().SetActive(false);
    EXPECT_FALSE(label->activeSelf());
    // A Ref can still be asked once its object is destroyed and then reads as null. The raw label
    // pointer could not be used for that.
    engine::Ref<engine::GameObject> held = label;
    engine::Destroy(&e->gameObject());
    Frames(2);
    EXPECT_FALSE(held.get());  // the label goes with its effect
}

namespace {
// The label's place worked out in full, as the effect did every frame before it kept its last place: a
// stand-in holder under the same layer is placed from the camera, the effect and the layer now.
glm::vec3 PlainPlace(const EffectObject& e, engine::RectTransform& standIn) {
    const engine::RectTransform& holder = *e.LabelHolder();
    auto* layer = holder.transform().parent()->gameObject().GetComponent<engine::RectTransform>();
    // First of two conversions: world to screen through the main camera, then screen to the
    // layer's own coordinates. The depth in screen.z is dropped when it is cut to a vec2.
    glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(e.transform().position());
    glm::vec2 local;
    // EXPECT and not ASSERT, because googletest's fatal assertions can only be used in functions
    // that return void.
    EXPECT_TRUE(engine::ScreenPointToLocalPointInRectangle(*layer, glm::vec2(screen), local));
    if (standIn.transform().parent() != holder.transform().parent())
        standIn.transform().SetParent(holder.transform().parent(), false);
    // Anchors and pivot come before the position, because an anchored position is measured from
    // the anchors to the pivot.
    standIn.anchorMin = standIn.anchorMax = glm::vec2(0.5f);
    standIn.pivot = holder.pivot;
    // This carries over the holder's depth. The x and y of 0 are provisional, as
    // SetAnchoredPosition sets them next.
    standIn.transform().SetLocalPosition({0, 0, holder.transform().localPosition().z});
    // The lift is added after projection, in the layer's units, so camera zoom does not scale it:
    // a local point (10, 20) with a lift of 55 gives (10, 75).
    standIn.SetAnchoredPosition(local + glm::vec2(0, e.labelLift));
    return standIn.transform().localPosition();
}
}  // namespace

// A label whose effect, camera and layer stay put keeps its place without working it out again; every
// input that can move it moves it as the full working out does, to the bit.
TEST_F(EffectMgrTest, ALabelKeptInPlaceMovesWithEachThingItFollows) {
    engine::Transform* spot = Spot({1, 0, 2});
    effects->PlayCantingGoldEff(0, spot, 340);
    EffectObject* e = effects->effTransDic[Eff_Id::Eff_CanTingGold][0].get();
    ASSERT_NE(e->LabelHolder(), nullptr);
    auto* standIn = engine::GameObject::Create("stand-in")->AddComponent<engine::RectTransform>();
    engine::Transform* layerNode = e->LabelHolder()->transform().parent();
    auto* layer = layerNode->gameObject().GetComponent<engine::RectTransform>();
    auto* root = layerNode->parent()->gameObject().GetComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::main();
    auto* mover = engine::GameObject::Create("mover");
    // Hanging the effect under mover lets a later step shift it in the world without touching its
    // own transform. A label that watched only the effect's local position would miss that.
    e->transform().SetParent(&mover->transform(), true);

    // The steps run in order and none is undone, so each starts from the state the earlier ones
    // left. The expected place is worked out afresh after each step, so a new one can be put in
    // without adjusting numbers.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the effect moves",
         [&] {
             e->transform().SetPosition({3, 0, -1});
         }},
        {"a parent of the effect moves",
         [&] {
             mover->transform().SetPosition({0, 0.5f, 1});
         }},
        {"the camera moves",
         [&] {
             camera->transform().SetPosition({-18, 30, -21});
         }},
        {"the camera turns", [&] { camera->transform().SetRotation(engine::CameraView::Isometric(40, 44)); }},
        {"the camera zooms", [&] { camera->orthographicSize = 9.25f; }},
        {"the screen changes",
         [&] {
             engine::SetScreenSizeOverride({540, 960});
         }},
        {"the layer's rect changes",
         [&] {
             layer->sizeDelta = {-40, -90};
         }},
        {"the layer's pivot changes",
         [&] {
             layer->pivot = {0.25f, 0.75f};
         }},
        {"the root's anchors change",
         [&] {
             root->anchorMax = {0.8f, 1};
         }},
        {"the layer's rect changes off its centre",
         [&] {
             // The pivot is (0.25, 0.75) by now, so the rect grows unevenly about it. The width
             // delta goes from -40 to 10, and of those 50 units 12.5 fall to the left of the pivot
             // and 37.5 to the right.
             layer->sizeDelta = {10, 30};
         }},
        {"the root's rect changes",
         [&] {
             root->sizeDelta = {-20, 4};
         }},
        {"the layer moves",
         [&] {
             layerNode->SetLocalPosition({12, -7, 0});
         }},
        {"the lift changes", [&] { e->labelLift = 55; }},
        {"the holder's pivot changes",
         [&] {
             // The holder's pivot is an input, which PlainPlace copies. Its anchors are not: they
             // belong at the centre, so the (0, 0) set in the next step has to be undone and not
             // followed.
             e->LabelHolder()->pivot = {0, 1};
         }},
        {"the holder's anchors change",
         [&] {
             e->LabelHolder()->anchorMin = {0, 0};
         }},
        {"the holder is moved",
         [&] {
             // The x and y of 5 must be replaced within one frame. PlainPlace reads z back from
             // the holder, so the depth is not held to a value of its own.
             e->LabelHolder()->transform().SetLocalPosition({5, 5, 1});
         }},
        {"the holder is placed",
         [&] {
             e->LabelHolder()->SetAnchoredPosition({-3, 8});
         }},
        {"nothing again", [] {}},
    };
    // One frame before the first step lets the label take its place, so that "nothing" tests a
    // place that is kept and not one being set for the first time.
    Frames(1);
    for (const auto& [what, change] : changes) {
        change();
        Frames(1);
        const glm::vec3 plain = PlainPlace(*e, *standIn);
        const glm::vec3 kept = e->LabelHolder()->transform().localPosition();
        // Compares the bits of the three floats, with no tolerance. This is stricter than ==,
        // which takes 0.0 and -0.0 as equal, so the label has to reach its place by the same
        // arithmetic as PlainPlace.
        EXPECT_EQ(std::memcmp(&plain, &kept, sizeof plain), 0)
            << what << ": " << kept.x << "," << kept.y << "," << kept.z << " against " << plain.x << ","
            << plain.y << "," << plain.z;
        EXPECT_EQ(e->LabelHolder()->anchorMin, glm::vec2(0.5f)) << what;
    }
}

TEST_F(EffectMgrTest, StudyGoldPaysAndShowsAPooledPopUpThatGoesBack) {
    save::PlayerDataMgr::SetNowGuidePro(save::GuideStep(6));
    const BigInteger before = save::PlayerDataMgr::GetGold();
    engine::Transform* student = Spot({2, 0, 2});
    effects->PlayStudyGoldEff(student, 250);
    // No frame has run since the call, so the gold is paid at once and does not wait for the
    // pop-up to finish.
    EXPECT_EQ(save::PlayerDataMgr::GetGold(), before + 250);
    auto* pool = core::PoolMgr::Instance()->spawnPool();
    ASSERT_EQ(pool->Spawned().size(), 1u);
    // Pooled pop-ups are found through the pool's spawned list, where the oldest is at the front
    // and the newest at the back.
    EffectObject* e = pool->Spawned().front()->gameObject().GetComponent<EffectObject>();
    EXPECT_EQ(Label(e), "+250");
    EXPECT_EQ(e->transform().position(), student->position());

    // A negative amount takes no gold away, yet it still brings out a pop-up: the effect plays
    // with a blank, hidden label. No time has passed, so the first pop-up is still out and the
    // count becomes 2.
    effects->PlayStudyGoldEff(student, -5);
    EXPECT_EQ(save::PlayerDataMgr::GetGold(), before + 250);
    ASSERT_EQ(pool->Spawned().size(), 2u);
    EffectObject* negative = pool->Spawned().back()->gameObject().GetComponent<EffectObject>();
    EXPECT_EQ(Label(negative), "");
    EXPECT_EQ(Alpha(negative), 0);
    EXPECT_TRUE(negative->effect->isPlaying());

    effects->PlayFailEff(student);
    effects->PlayClassRoomPromoteEff(student);
    EXPECT_EQ(pool->Spawned().size(), 4u);
    // No call hands the four pop-ups back. Their lifetime has to run out by itself, and the extra
    // half second keeps the check clear of the exact moment.
    Seconds(EffectMgr::kPooledEffectLife + 0.5);
    EXPECT_TRUE(pool->Spawned().empty());
}

TEST_F(EffectMgrTest, PromotionRewardsPayChipsOrGoldAsTheTuningSays) {
    save::PlayerDataMgr::SetNowGuidePro(save::GuideStep(6));
    engine::Transform* ring = Spot({0, 0, 3});
    const int chips = save::PlayerDataMgr::GetWizardChip();
    effects->PlayPromoteGoldEff(11, ring, 30, true, {});
    EXPECT_EQ(save::PlayerDataMgr::GetWizardChip(), chips + 30);
    EXPECT_EQ(Label(effects->effTransDic[Eff_Id::Eff_PromoteChip][11].get()), "+30");
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"getchip"});

    const int type = AppConst_Data::DataArray.promoteAwardType;
    AppConst_Data::DataArray.promoteAwardType = 1;
    const BigInteger gold = save::PlayerDataMgr::GetGold();
    effects->PlayPromoteGoldEff(2, ring, 500, false, {10001});
    // The tuning is shared by the whole program, so it is put back right after the call it was
    // changed for. A failed check further down then cannot leave it altered for other tests.
    AppConst_Data::DataArray.promoteAwardType = type;
    EXPECT_EQ(save::PlayerDataMgr::GetGold(), gold + 500);
    // With award type 1 the 500 gold is paid directly, even though a magician is listed, and no
    // pop-up entry is made.
    EXPECT_EQ(effects->effTransDic.count(Eff_Id::Eff_PromoteGold), 0u);

    // Without the magicians in the records nobody gains, and the pop-up shows nothing.
    effects->PlayPromoteGoldEff(3, ring, 500, false, {10001, 10002});
    // With the usual award type back, the same effect id now gets an entry under key 3. Its label
    // exists but stays blank.
    EffectObject* pop = effects->effTransDic[Eff_Id::Eff_PromoteGold][3].get();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Label(pop), "");
}

}  // namespace

namespace {

// The root goes while the pop-up is out, its label with it: back from the pool, the pop-up has a label
// again and keeps it in step with itself, as before.
TEST_F(EffectMgrTest, PooledPopUpGetsItsLabelBackAfterTheInterfaceRootIsRebuilt) {
    engine::Transform* student = Spot({2, 0, 2});
    effects->PlayStudyGoldEff(student, 5);
    Frames(2);
    // Only the interface goes. The pop-up lives outside this root and stays out, now without the
    // label that hung under it.
    engine::DestroyImmediate(engine::FindObject("UIRoot", true));
    Frames(2);  // labelless, it has nothing to keep in step
    engine::GameObject& root = PanelFixture::BuildUIRoot()->gameObject();
    // This wait has to come before the second play: a pop-up that is still out cannot be handed
    // out again, and the spawned list would then hold two.
    Seconds(EffectMgr::kPooledEffectLife + 0.5);  // back in its pool
    effects->PlayStudyGoldEff(student, 6);
    auto spawned = core::PoolMgr::Instance()->spawnPool()->Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    EffectObject* e = spawned.front()->gameObject().GetComponent<EffectObject>();
    ASSERT_NE(e->LabelHolder(), nullptr);
    // Asks for any depth below the new root, because the label hangs under a layer of the
    // interface and not directly under the root.
    EXPECT_TRUE(e->LabelHolder()->transform().IsChildOf(root.transform()));
    EXPECT_EQ(Label(e), "+6");
    Frames(2);
    const glm::vec2 before = e->LabelHolder()->anchoredPosition();
    e->transform().SetPosition({6, 0, -3});
    Frames(2);
    EXPECT_NE(e->LabelHolder()->anchoredPosition(), before) << "the label follows its effect again";
}

}  // namespace
