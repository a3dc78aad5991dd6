// The team and training choosers: magicians busy elsewhere, full teams, and the trainee's exclusivity.
#include "AdventureFixture.h"
#include "adventure/AdventureRegistry.h"
#include "adventure/maps/ChangeTrainPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "adventure/maps/MateItem.h"
#include "engine/ui/Image.h"
#include "tables/LanguageMgr.h"

namespace adventure::test {
namespace {

// Exercises the card choosers for the team and for training without loading their prefab. Each
// test fills the save first, then a tower panel or map card, then the chooser's items, and taps
// them by calling ChooseItemEvent. The results are read from the marks on the cards and from the
// data behind them: the panel's working team in mateIDArr, or the trainee stored in each map's
// record. In team arrays slot 0 is the captain, 0 is a free slot and -1 a locked one.
class ChoosersTest : public AdventureTest {
protected:
    // A chooser card as the prefab builds it: a background with the three marks under it.
    template <class T>
    T* chooserCard(engine::Transform* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create("Card");
        if (parent) o->transform().SetParent(parent, false);
        o->AddComponent<engine::Image>();
        for (const char* mark : {"Chosen", "Captain", "Busy"}) {
            engine::GameObject* m = engine::GameObject::Create(mark);
            m->transform().SetParent(&o->transform(), false);
            // Marks start hidden, so one found active later was switched on by the item itself.
            m->SetActive(false);
        }
        // Added last, so the image and the three marks already exist when the component is
        // attached.
        return o->AddComponent<T>();
    }
    static bool shown(engine::Component* c, const char* mark) {
        // Reads the mark's own flag, so the state of its parents does not affect the answer. The
        // mark must exist, as the result of the search is used directly.
        return c->transform().FindDeep(mark)->gameObject().activeSelf();
    }
    save::AdventureSave& secondMap() {
        // Replaces whatever record map 2 had. The reference is to the stored entry, so what a test
        // sets through it lands in the save.
        auto& r = data().WizardAdventureSaveDic[2] =
            save::AdventureSave::New(2, 5, save::PlayerDataMgr::Now());
        return r;
    }
};

TEST_F(ChoosersTest, AMagicianOfAnotherTeamIsBusyAndOnlyExplainsWhy) {
    save::AdventureSave& record = team();
    record.MateID = {10005, 10006, -1};
    secondMap().MateID = {10009, -1, -1};
    auto* panel = engine::GameObject::Create("MagicianTowerPanel")->AddComponent<MagicianTowerPanel>();
    panel->chooserMapId = 1;
    // Differs from the record on purpose: 10006 is in the saved team but not in this working copy.
    // His Chosen mark below therefore has to come from the record.
    panel->mateIDArr = {10005, 0, -1};

    struct Case {
        std::int32_t id;
        bool chosen, captain, busy;
    };
    for (const Case& c :
         {Case{10005, true, true, false}, Case{10006, true, false, false}, Case{10009, false, false, true}}) {
        auto* item = chooserCard<MateItem>();
        item->towerPanel = panel;
        item->OnInit(c.id, 1);
        EXPECT_EQ(shown(item, "Chosen"), c.chosen) << c.id;
        EXPECT_EQ(shown(item, "Captain"), c.captain) << c.id;
        EXPECT_EQ(shown(item, "Busy"), c.busy) << c.id;
        // Compares two truth values: the border must have this colour when the magician is busy
        // and must not have it otherwise.
        EXPECT_EQ(item->GetComponent<engine::Image>()->borderColor == MateItem::kColour2, c.busy) << c.id;
    }
    // The captain of map 2 explains himself and is not taken, though slot 1 is free.
    auto* busy = chooserCard<MateItem>();
    busy->towerPanel = panel;
    busy->OnInit(10009, 1);
    busy->ChooseItemEvent();
    EXPECT_EQ(panel->chooserTip, LanguageMgr::GetTranstion(82, 36));
    EXPECT_EQ(panel->mateIDArr[1], 0);
}

TEST_F(ChoosersTest, AFullTeamRefusesAThirdMagicianWithoutChangingHisMarks) {
    save::AdventureSave& record = team();
    record.MateID = {10005, 0, -1};
    auto* panel = engine::GameObject::Create("MagicianTowerPanel")->AddComponent<MagicianTowerPanel>();
    panel->chooserMapId = 1;
    panel->mateIDArr = {10005, 0, -1};
    auto* second = chooserCard<MateItem>();
    auto* third = chooserCard<MateItem>();
    for (MateItem* m : {second, third}) m->towerPanel = panel;
    // Both cards are set up before either is tapped, while slot 1 is still free. The third can
    // only be refused by what the panel holds at the moment of his tap.
    second->OnInit(10006, 1);
    third->OnInit(10009, 1);
    second->ChooseItemEvent();
    EXPECT_TRUE(second->isChoose);
    EXPECT_EQ(panel->mateIDArr[1], 10006);
    // The team is now 10005, 10006, -1. No slot holds 0, so there is nowhere to put 10009.
    third->ChooseItemEvent();
    EXPECT_FALSE(third->isChoose);
    EXPECT_FALSE(shown(third, "Chosen"));
    EXPECT_EQ(panel->mateIDArr, (std::array<std::int32_t, 3>{10005, 10006, -1}))
        << "a locked slot is never filled";
}

TEST_F(ChoosersTest, TheTraineeIsTakenFromAnIdleMapButNotFromATrainingOne) {
    RegisterComponents();  // the chooser's cards are copies of its first
    save::AdventureSave& record = team();
    // Level 10 is above the training condition of 5 set on the next line.
    record._battleLevel = 10;
    AppConst_Data::DataArray.CambatTrainCond = 5;
    save::AdventureSave& other = secondMap();
    // Map 2 names a trainee but its IsTraining is not set here, which is what makes it the idle
    // map.
    other.TrainMagicianID = 10006;
    auto* panel = engine::GameObject::Create("MagicianTowerPanel")->AddComponent<MagicianTowerPanel>();
    auto* card = engine::GameObject::Create("Card")->AddComponent<MagicianTowerItemPanel>();
    card->towerPanel = panel;
    card->OnBeginCurTower(1);
    panel->TowerPanelList = {card};
    auto* chooser = engine::GameObject::Create("ChangeTrainPanel")->AddComponent<ChangeTrainPanel>();
    chooser->card = card;
    chooserCard<TrainMagicianItem>(&chooser->transform())->gameObject().SetName("TrainMagicianItem");
    card->trainChooser = chooser;

    // Closing with nothing chosen leaves the trainee as he was.
    record.TrainMagicianID = 10005;
    card->OnChooseTrainee();
    // The choice takes effect on the way out, so closing without one must not overwrite the
    // trainee with 0.
    chooser->OnBack();
    EXPECT_EQ(record.TrainMagicianID, 10005);

    // One card per owned magician, grown from the template.
    card->OnChooseTrainee();
    // This is the second opening and there are still three cards, so reopening does not pile new
    // ones on the old.
    ASSERT_EQ(chooser->itemList.size(), 3u);
    TrainMagicianItem* idle = nullptr;
    for (TrainMagicianItem* item : chooser->itemList)
        if (item->magicianID == 10006) idle = item;
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->isTraining);
    idle->ChooseItemEvent(true);
    // The other map loses him at the tap, before the chooser closes. This map's record is checked
    // after OnBack.
    EXPECT_EQ(other.TrainMagicianID, 0) << "taken from the idle map at once";
    chooser->OnBack();
    EXPECT_EQ(record.TrainMagicianID, 10006);

    // A magician training on map 2 is greyed, refused and explained on the card.
    other.TrainMagicianID = 10009;
    // The running training is what protects 10009; as a mere trainee he could be taken, like 10006
    // above.
    other.IsTraining = true;
    card->OnChooseTrainee();
    for (TrainMagicianItem* item : chooser->itemList)
        if (item->magicianID == 10009) {
            EXPECT_TRUE(item->isTraining);
            item->ChooseItemEvent(true);
        }
    EXPECT_EQ(card->tips, LanguageMgr::GetTranstion(82, 39));
    EXPECT_EQ(chooser->chooseMagicianID, 0);
    EXPECT_EQ(other.TrainMagicianID, 10009);
}

TEST_F(ChoosersTest, TheTrainingViewOffersWhatTheTraineesStateAllows) {
    save::AdventureSave& record = team();
    record._battleLevel = 10;
    AppConst_Data::DataArray.CambatTrainCond = 5;
    AppConst_Data::DataArray.TrainBaseTime = 60;
    AppConst_Data::DataArray.AddOneExpNeedTime = 2;
    auto* card = engine::GameObject::Create("Card")->AddComponent<MagicianTowerItemPanel>();
    card->OnBeginCurTower(1);
    record.TrainMagicianID = 0;
    // With 0 as the trainee there is nobody to train, so the view asks for a choice and greys the
    // start button.
    card->TrainPanel();
    EXPECT_TRUE(card->trainView.chooseShown);
    EXPECT_TRUE(card->trainView.startGrayShown);
    EXPECT_FALSE(card->trainView.traineeShown);

    record.TrainMagicianID = 10005;
    card->TrainPanel();
    EXPECT_TRUE(card->trainView.startShown && card->trainView.startInteractive);
    EXPECT_TRUE(card->trainView.changeShown);
    // One button does both jobs: this call starts the training, and the same call after the time
    // has run out collects it.
    card->OnStartOrCollect();
    // Either form of the early finish passes, as the test does not fix which one applies.
    EXPECT_TRUE(card->trainView.finishEarlyShown || card->trainView.finishEarlyGrayShown);
    EXPECT_FALSE(card->trainView.changeShown) << "a running training keeps its trainee";
    // One second past the total puts the countdown clearly over its end, with no real waiting.
    card->Tick(static_cast<float>(record.trainTotalTime) + 1);
    EXPECT_TRUE(card->trainView.startShown);
    card->OnStartOrCollect();
    EXPECT_FALSE(card->trainView.startInteractive) << "the collect button rests";
    // After collecting, the button stays disabled for a moment; 1.6 seconds are enough to bring it
    // back.
    card->Tick(1.6f);
    EXPECT_TRUE(card->trainView.startInteractive);

    // At the level cap: the star-up, greyed without fruit.
    save::HaveWizardGuideSave& m = data().haveWizardGuideDic.at(10005);
    m.level = m.maxLevel;
    // The level was written straight into the save, so the view is rebuilt before it is read.
    card->TrainPanel();
    EXPECT_TRUE(card->trainView.levelCapShown);
    EXPECT_FALSE(card->trainView.startShown);
    // Two flags that differ mean exactly one of the two star-up buttons is shown, never both or
    // neither.
    EXPECT_NE(card->trainView.starUpShown, card->trainView.starUpGrayShown);
}

}  // namespace
}  // namespace adventure::test
