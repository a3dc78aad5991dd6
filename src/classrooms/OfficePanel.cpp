// The office panel and its teacher cards.
#include "classrooms/OfficePanel.h"

#include <fmt/format.h>

#include "classrooms/ClassRoomChecks.h"
#include "classrooms/TeacherDataPanel.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/SaveMgr.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/ShaderHelp.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"

namespace classrooms {

using core::GlobeFunction;
using save::BigInteger;
using save::PlayerDataMgr;

namespace {

// Both values go into the <color=...> tags of the condition counters below, so each must be
// something the text renderer accepts as a colour: a hex code or a colour name.
constexpr const char* kGreen = "#487D06";
constexpr const char* kRed = "red";

// Gives null when the UI manager has no such panel; the callers here test for that, so a card also
// works without its panel.
OfficePanel* openPanel() {
    return ui::UIMgr::GetUI<OfficePanel>();
}

// A table row without an icon name yields a null sprite and no load is attempted.
engine::assets::SpritePtr sprite(const char* bundle, const std::optional<std::string>& name) {
    return name ? core::AssetMgr::Instance().LoadTexture(bundle, *name) : nullptr;
}

}  // namespace

// ---- a card ----------------------------------------------------------------------------------------------

void OfficeTeacherItem::Awake() {
    setText("Learned_Text", LanguageMgr::GetTranstion(35, 14));
    // The handler reads isUnlockOrUp at the tap, not here, so one button hires or upgrades
    // according to what the latest InitText found.
    onClick("greenBtn_btn", [this] {
        ui::MusicMgr::Play("upgradebtn");
        UnclockTeacher(isUnlockOrUp);
    });
    onClick("isFocused_btn", [this] { FocusedTeacher(); });
    onClick("Msg_btn", [this] {
        ui::MusicMgr::Play("click");
        ui::UIMgr::ShowPanel<TeacherDataPanel>(std::make_shared<TeacherDataPanelData>(teacherID));
    });
}

// Binds the card to a teacher and draws it. Id 0 parks the card: it returns at once, and the
// line-up and refresh loops of the panel skip cards with that id.
void OfficeTeacherItem::OnStart(int id) {
    teacherID = id;
    if (id == 0) return;
    // In chapter 1 the cards of teachers 8 and 9 are hidden but still filled in, so the panel's
    // list keeps one entry per table row.
    if (PlayerDataMgr::GetGameChaperId() == 1 && (id == 8 || id == 9)) gameObject().SetActive(false);
    classRoomBasic = PlayerDataMgr::GetTeacherClassRoonBasic(id);
    // Ids count from 1 and row indexes from 0: teacher 3 reads row 2.
    teacher_property = Teachers_DataBase::GetPropertyByIndex(id - 1, -1);
    InitText();
}

// Redraws the card from the save and sets teacherUIState anew. The hire and upgrade paths call it
// first for that second effect, so they judge the state at the tap and not the one last drawn.
void OfficeTeacherItem::InitText() {
    if (!teacher_property) return;
    // Null means the teacher is not hired. The record is fetched again on every redraw, which is
    // how a new hire, level or pin reaches the card.
    UnlockTeacher = PlayerDataMgr::GetUnlockTeacherSave(teacherID, -1);
    setText("classRoomName_Text",
            classRoomBasic ? LanguageMgr::GetTranstion(classRoomBasic->ClassNameID) : "");
    setText("teacherName_Text", LanguageMgr::GetTranstion(teacher_property->Name));
    if (auto* img = widget<engine::Image>("classRoomIcon_img"); img && classRoomBasic)
        img->sprite = sprite("classroomicon", classRoomBasic->icon);
    // The teacher's drawn portrait carries the table's icon name.
    if (auto* img = widget<engine::Image>("teacherIcon_img"))
        img->SetIcon(teacher_property->Icon.value_or(""));
    if (auto* img = widget<engine::Image>("teacherBGIcon_img"))
        img->sprite = sprite("teachericon", teacher_property->BGIcon);
    // Parts that depend on the state start hidden, because the two branches below mostly just
    // switch on what they need. Without this a card reused for another teacher would keep the old
    // badge or conditions.
    for (const char* n : {"Learned_obj", "Condition1_Obj", "Condition2_Obj", "Condition3_Obj", "LevelIcon",
                          "UpgradeSkillDesc_Obj"})
        show(n, false);
    if (UnlockTeacher) {
        UnlockCondition();
        isUnlockOrUp = true;
    } else {
        lockCondition();
        isUnlockOrUp = false;
    }
}

// Shows exactly one of the two buttons: green when the price can be paid, gray otherwise. The
// texts of the hidden one are left stale, so a change of colour has to come through here again.
void OfficeTeacherItem::showPrice(bool green, const std::string& price, const std::string& label) {
    show("greenBtn_btn", green);
    show("grayBtn_btn", !green);
    setText(green ? "greenBtnCountGold_tex" : "grayBtnCountGold_tex", price);
    setText(green ? "GreenBtn_Text" : "GrayBtn_Text", label);
}

// Draws a teacher not yet hired. Two conditions are checked, school stars and an open classroom;
// both met gives TS_WaitUnlock and a live price, otherwise TS_lock and a gray button.
void OfficeTeacherItem::lockCondition() {
    show("lockPanel_obj", true);
    show("Condition1_Obj", true);
    show("Condition2_Obj", true);
    setInteractable("Cond1SueccIcon_btn", false);
    setInteractable("Cond2SueccIcon_btn", false);
    show("isFocused_btn", false);
    // On for hire cards and off for hired ones in UnlockCondition, matching prices in gold here
    // and in magic stones there.
    setInteractable("greenBtnGoldIcon_btn", true);
    setInteractable("grayBtnGoldIcon_btn", true);
    for (const char* n : {"teacherIcon_img", "teacherBGIcon_img"})
        if (auto* img = widget<engine::Image>(n)) ui::ShaderHelp::SetSpriteGray(img);
    // One teacher of a group can ever be hired.
    if (teacher_property->Grouping != 0)
        for (const auto& row : Teachers_DataBase::GetArray(0, -1))
            if (row.ID != teacherID && row.Grouping == teacher_property->Grouping &&
                PlayerDataMgr::GetUnlockTeacherSave(row.ID, -1)) {
                // A Grouping of 0 means no group. For example, with teachers 8 and 9 both in group
                // 1, hiring 8 makes the next redraw of card 9 end here, hidden.
                gameObject().SetActive(false);
                return;
            }
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    const int need = teacher_property->unlockProm1;
    const bool starsMet = stars >= need;
    // With 3 stars of 5 needed the text is "(<color=red>3</color>/5)"; at 5 or more the number
    // turns green.
    setText("Filled1_Text",
            fmt::format("(<color={0}>{1}</color>/{2})", starsMet ? kGreen : kRed, stars, need));
    setText("Cond1_Text", LanguageMgr::GetTranstion(35, 6, std::to_string(need)));
    // The fill is a float ratio capped at 1: 3 of 5 gives 0.6, 8 of 5 gives 1.0. A requirement of
    // 0 skips the division and shows a full bar.
    if (auto* bar = widget<engine::Image>("Condition1_Filled"))
        bar->fillAmount =
            need > 0 ? std::min(1.0f, static_cast<float>(stars) / static_cast<float>(need)) : 1.0f;
    setInteractable("Cond1SueccIcon_btn", starsMet);
    // A teacher without a classroom row gets a null room, which counts as not open and keeps the
    // card locked.
    const save::ClassRoomSave* room =
        classRoomBasic ? PlayerDataMgr::GetClassRoomData_ToRoomId(classRoomBasic->ClassRoomID) : nullptr;
    const bool roomMet = room && room->roomState == save::RoomState::Open;
    setText("Filled2_Text",
            fmt::format("(<color={0}>{1}</color>/1)", roomMet ? kGreen : kRed, roomMet ? 1 : 0));
    // unlockProm2 counts from 1, hence the minus one; if no row is found the condition text is
    // built with an empty name.
    const auto* named = ClassRoomBasic_DataBase::GetPropertyByIndex(teacher_property->unlockProm2 - 1, -1);
    setText("Cond2_Text", LanguageMgr::GetTranstion(
                              35, 8, named ? LanguageMgr::GetTranstion(named->ClassNameID) : std::string()));
    if (auto* bar = widget<engine::Image>("Condition2_Filled")) bar->fillAmount = roomMet ? 1.0f : 0.0f;
    setInteractable("Cond2SueccIcon_btn", roomMet);
    if (starsMet && roomMet) {
        // The state has to be set before the call, since RefreshButton_Unlock returns without
        // drawing in any other state.
        teacherUIState = TeacherUIState::TS_WaitUnlock;
        RefreshButton_Unlock();
        return;
    }
    // The recruit price is still shown while locked, always on the gray button, whatever gold the
    // player holds.
    showPrice(false, GlobeFunction::NumberExtension(BigInteger(teacher_property->RecruitGold)),
              LanguageMgr::GetTranstion(35, 2));
    teacherUIState = TeacherUIState::TS_lock;
}

// Draws a hired teacher; InitText guarantees that UnlockTeacher and teacher_property are set. The
// card ends in TS_CanUp when the classroom level suffices, and in TS_NotUp when it does not or the
// teacher is at the top level.
void OfficeTeacherItem::UnlockCondition() {
    show("lockPanel_obj", false);
    show("Condition2_Obj", true);
    setInteractable("Cond2SueccIcon_btn", false);
    show("isFocused_btn", true);
    setInteractable("greenBtnGoldIcon_btn", false);
    setInteractable("grayBtnGoldIcon_btn", false);
    show("UpgradeSkillDesc_Obj", true);
    const int level = UnlockTeacher->level;
    // Badge pictures are requested for levels 2 to 5, so level 3 loads "teacherlv_3". At level 1
    // the badge stays hidden, as InitText left it.
    if (level >= 2 && level <= 5) {
        show("LevelIcon", true);
        if (auto* img = widget<engine::Image>("LevelIcon"))
            img->sprite =
                core::AssetMgr::Instance().LoadTexture("teachericon", fmt::format("teacherlv_{0}", level));
    }
    // The interactable flag of this icon mirrors the saved pin; FocusedTeacher flips the pin and
    // redraws.
    setInteractable("isFocused2_btn", UnlockTeacher->isFocused);
    // Takes off the gray that lockCondition put on the portrait, which would otherwise remain
    // after a hire.
    for (const char* n : {"teacherIcon_img", "teacherBGIcon_img"})
        if (auto* img = widget<engine::Image>(n)) ui::ShaderHelp::SetNullMaterial(img);
    IninSkillText();
    // At the top level there is nothing to buy: the "learned" mark replaces buttons and
    // conditions, and TS_NotUp makes UpgradetTeacher refuse.
    if (level >= teacher_property->maxLevel) {
        show("Learned_obj", true);
        for (const char* n :
             {"greenBtn_btn", "grayBtn_btn", "Condition1_Obj", "Condition2_Obj", "Condition3_Obj"})
            show(n, false);
        teacherUIState = TeacherUIState::TS_NotUp;
        return;
    }
    TeacherLevel_prop = PlayerDataMgr::GetTeacherLevData(teacherID, level);
    int needRoom = 0, needLevel = 0;
    // UpProm2 holds a room number and then the level needed. A missing or shorter list leaves both
    // at 0.
    if (TeacherLevel_prop && TeacherLevel_prop->UpProm2 && TeacherLevel_prop->UpProm2->size() >= 2) {
        needRoom = (*TeacherLevel_prop->UpProm2)[0];
        needLevel = (*TeacherLevel_prop->UpProm2)[1];
    }
    const save::ClassRoomSave* room =
        classRoomBasic ? PlayerDataMgr::GetClassRoomData_ToRoomId(classRoomBasic->ClassRoomID) : nullptr;
    // Without a classroom record the condition fails, whatever level is asked.
    const bool met = room && room->classRoomLev >= needLevel;
    setText("Filled2_Text",
            fmt::format("(<color={0}>{1}</color>/{2})", kGreen, room ? room->classRoomLev : 0, needLevel));
    // The cast to float keeps the ratio from being cut to 0: level 3 of 4 fills 0.75. The test on
    // needLevel keeps 0 out of the division.
    if (auto* bar = widget<engine::Image>("Condition2_Filled"))
        bar->fillAmount =
            room && needLevel > 0 ? std::min(1.0f, static_cast<float>(room->classRoomLev) / needLevel) : 0.0f;
    setInteractable("Cond2SueccIcon_btn", met);
    const auto* named = ClassRoomBasic_DataBase::GetPropertyByIndex(needRoom - 1, -1);
    setText("Cond2_Text", LanguageMgr::GetTranstion(
                              35, 7, named ? LanguageMgr::GetTranstion(named->ClassNameID) : std::string(),
                              std::to_string(needLevel)));
    if (met && TeacherLevel_prop) {
        // Set before the call for the same reason as in lockCondition: RefreshButton_Up draws in
        // TS_CanUp and in no other state.
        teacherUIState = TeacherUIState::TS_CanUp;
        RefreshButton_Up();
        return;
    }
    showPrice(
        false,
        TeacherLevel_prop ? GlobeFunction::NumberExtension(BigInteger(TeacherLevel_prop->UpStarJewel)) : "",
        LanguageMgr::GetTranstion(1, 3));
    teacherUIState = TeacherUIState::TS_NotUp;
}

// Compares the price with the gold held now and redraws the button. Outside TS_WaitUnlock it does
// nothing but restart the timer, so Update can call it without looking at the state.
void OfficeTeacherItem::RefreshButton_Unlock() {
    curTime = 0;
    if (teacherUIState != TeacherUIState::TS_WaitUnlock || !teacher_property) return;
    const BigInteger price = teacher_property->RecruitGold;
    const bool green = PlayerDataMgr::GetGold(-1) >= price;
    // A price of 0 shows a word from the language table in place of the number.
    showPrice(green,
              green && price == 0 ? LanguageMgr::GetTranstion(1, 27) : GlobeFunction::NumberExtension(price),
              LanguageMgr::GetTranstion(35, 2));
}

// Counterpart of RefreshButton_Unlock for a hired teacher: it works in TS_CanUp and compares magic
// stones instead of gold.
void OfficeTeacherItem::RefreshButton_Up() {
    curTime = 0;
    if (teacherUIState != TeacherUIState::TS_CanUp || !TeacherLevel_prop) return;
    const BigInteger price = TeacherLevel_prop->UpStarJewel;
    showPrice(BigInteger(PlayerDataMgr::GetMagicStone()) >= price, GlobeFunction::NumberExtension(price),
              LanguageMgr::GetTranstion(1, 3));
}

// Loads the row of the teacher's current level and fills Skill1_Text to Skill3_Text from it. A
// skill of kind 0 is an empty slot and its line is hidden.
void OfficeTeacherItem::IninSkillText() {
    if (!UnlockTeacher || !teacher_property || UnlockTeacher->level > teacher_property->maxLevel) return;
    TeacherLevel_prop = PlayerDataMgr::GetTeacherLevData(teacherID, UnlockTeacher->level);
    for (int k = 0; k < 3; ++k) {
        const std::string name = fmt::format("Skill{}_Text", k + 1);
        const auto [kind, effect] = TeacherLevelSkill(TeacherLevel_prop, k);
        show(name.c_str(), kind != 0);
        if (kind != 0) setText(name.c_str(), TeacherSkillDescText(kind, effect, kGreen, false));
    }
}

bool OfficeTeacherItem::UnclockTeacher(bool upgrade) {
    // Runs before any check, so refused taps and upgrades reach it as well.
    PlayerDataMgr::SetOperaTeacherNum();
    if (upgrade) return UpgradetTeacher();
    // Checked again at the tap: both conditions and the price.
    InitText();
    // InitText has just set the state again, so a button drawn earlier cannot carry an outdated
    // condition into the purchase.
    if (!teacher_property || teacherUIState != TeacherUIState::TS_WaitUnlock) return false;
    const BigInteger price = teacher_property->RecruitGold;
    if (price > PlayerDataMgr::GetGold(-1)) return false;
    PlayerDataMgr::SetGold(-price, -1);
    // The hire must be in the save before the panel is told: the panel redraws its cards from the
    // save, and that is when the others of the same group hide.
    PlayerDataMgr::SetTeacherToDic(teacherID, -1);
    if (OfficePanel* panel = openPanel()) panel->UnclockTeacher(teacherID, teacher_property->Grouping);
    OnStart(classRoomBasic ? classRoomBasic->ClassRoomID : teacherID);
    if (ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance())
        fx->PlayUpAndUnlockEff(ui::Eff_pos::Ef_Teacher, ui::Eff_type::Ef_unlock, obj("teacherIcon_img"));
    return true;
}

// Raises the teacher one level for magic stones. Refusals return false before anything is paid.
bool OfficeTeacherItem::UpgradetTeacher() {
    InitText();
    if (!TeacherLevel_prop || teacherUIState != TeacherUIState::TS_CanUp) return false;
    // The price is copied now because the redraws below point TeacherLevel_prop at the row of the
    // new level.
    const BigInteger price = TeacherLevel_prop->UpStarJewel;
    if (BigInteger(PlayerDataMgr::GetMagicStone()) < price) return false;
    if (UnlockTeacher && UnlockTeacher->level > 0) playTeacherUp();
    PlayerDataMgr::SetMagicStone(-static_cast<std::int32_t>(price));
    // The level goes up before the redraw, since InitText fetches UnlockTeacher again and the
    // top-level check further down reads its level.
    PlayerDataMgr::UpgradeTeacherLevel(teacherID, -1);
    if (OfficePanel* panel = openPanel())
        panel->RefreshTeacherItem();
    else
        InitText();
    IninSkillText();
    // The last level of the office's last teacher may complete the chapter.
    if (UnlockTeacher && UnlockTeacher->level >= teacher_property->maxLevel && CheckOfficeRoom())
        CheckBuildRote();
    return true;
}

// Borrows the effect object held by UIParticlEffMgr and hangs it on this card's badge. If the
// manager, the effect or the badge is missing, the upgrade goes on without it.
void OfficeTeacherItem::playTeacherUp() {
    ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance();
    engine::GameObject* badge = obj("LevelIcon");
    if (!fx || !fx->TeacherUp || !badge) return;
    fx->TeacherUp->transform().SetParent(&badge->transform(), false);
    fx->TeacherUp->transform().SetLocalPosition(glm::vec3(0));
    fx->TeacherUp->SetActive(true);
    if (fx->TeacherUp_eff) fx->TeacherUp_eff->Play();
    fx->SetEffOriginalPos(fx->TeacherUp);
}

// Flips the saved pin. InitText comes before the line-up because the line-up reads isFocused from
// the record it fetches. Unpinning does not move the card, as the line-up only brings pinned ones
// forward.
void OfficeTeacherItem::FocusedTeacher() {
    if (!UnlockTeacher) return;
    ui::MusicMgr::Play("upgradebtn");
    PlayerDataMgr::BeFocusedToTeacher(teacherID, !UnlockTeacher->isFocused, -1);
    InitText();
    if (OfficePanel* panel = openPanel()) panel->TeacherItemLineUp_Star();
}

// About once a second the price is compared with the balance again, so the button changes colour
// when gold or stones change while the card is up. The two calls need different states, so at most
// one of them draws.
void OfficeTeacherItem::Update() {
    curTime += static_cast<float>(engine::Time::deltaTime());
    if (curTime <= 1) return;
    RefreshButton_Unlock();
    RefreshButton_Up();
    curTime = 0;
}

// ---- the panel -------------------------------------------------------------------------------------------

void OfficePanel::Show() {
    ui::UIMgr::ShowPanel<OfficePanel>(std::make_shared<OfficePanelData>());
}

void OfficePanel::OnInit() {
    upgradeEff = std::make_shared<ui::UpgradeEff>();
    if (auto* b = Widget<engine::Button>("CloseBtn_Btn")) b->onClick.AddListener([this] { Close(); });
    // The cards scroll inside their window.
    if (engine::GameObject* view = Obj("Scroll"); view && !view->GetComponent<engine::ScrollRect>()) {
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        if (engine::Transform* content = Child("Content_trans"))
            scroll->content = content->gameObject().GetComponent<engine::RectTransform>();
    }
}

// Hires made during this visit decide the way out: with at least one id in UnlockPropId the
// upgrade effect starts and the game is saved, with none the pending effects are cleared. Without
// an effect manager the panel is just hidden.
void OfficePanel::Close() {
    ui::MusicMgr::Play("return");
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (effects && upgradeEff && !upgradeEff->UnlockPropId.empty()) {
        effects->ClassRoomUpgradeEff();
        if (core::SaveMgr* save = core::SaveMgr::Instance()) save->UIPanelUpgradeSave();
    } else if (effects) {
        effects->ClearUpgradeEffDic();
    }
    ui::UIMgr::HideUI<OfficePanel>();
}

// Registers this panel's record under key 0 of the effect manager, so that ids added by
// UnclockTeacher are there when Close starts the effect. An entry already under that key is left
// as it is, and the lists are not emptied then.
void OfficePanel::OnShow(const ui::UIDataPtr&) {
    if (!upgradeEff) upgradeEff = std::make_shared<ui::UpgradeEff>();
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance(); effects && !effects->upgradeEff.contains(0)) {
        upgradeEff->UnlockPropId.clear();
        upgradeEff->UpgradePropId.clear();
        upgradeEff->effid = ui::Eff_Id::CamTo_OfficeRoom;
        effects->upgradeEff[0] = upgradeEff;
    }
    InitItem();
    if (auto* content = Widget<engine::RectTransform>("Content_trans")) content->SetAnchoredPosition({0, 0});
    if (auto* t = Widget<engine::Text>("Title_Text"))
        t->SetText(LanguageMgr::GetTranstion(35, PlayerDataMgr::GetGameChaperId() == 4 ? 16 : 3));
}

void OfficePanel::OnHide() {
    // These are the two bundles the cards take their pictures from; they are released once the
    // cards are off screen.
    core::AssetMgr::Instance().UnloadAsset("classroomicon", true, true);
    core::AssetMgr::Instance().UnloadAsset("teachericon", true, true);
}

// Refills the existing cards while the chapter is unchanged and rebuilds the list when it differs.
// curSapter starts at 0, so the first show in chapter 1 or later takes the rebuilding branch.
void OfficePanel::InitItem() {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    const auto rows = Teachers_DataBase::GetArray(0, -1);
    if (chapter == curSapter) {
        for (std::size_t i = 0; i < teacherList.size() && i < rows.size(); ++i)
            teacherList[i]->OnStart(rows[i].ID);
    } else {
        curSapter = chapter;
        // Cards of the former chapter are hidden and parked, not destroyed; their objects stay
        // under the content node for the loop below to use again.
        for (OfficeTeacherItem* item : teacherList) {
            item->gameObject().SetActive(false);
            item->OnStart(0);
        }
        teacherList.clear();
        engine::Transform* content = Child("Content_trans");
        engine::GameObject* templ = Obj("Teacheritem");
        if (!content || !templ) return;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Children already there are taken by index and the template is copied for the rest: 7
            // children and 10 rows make 3 copies.
            engine::Transform* child = static_cast<int>(i) < content->childCount()
                                           ? content->GetChild(static_cast<int>(i))
                                           : nullptr;
            engine::GameObject* object = child ? &child->gameObject() : engine::Instantiate(*templ, content);
            // Must come before OnStart, which may hide the card again for its chapter or its
            // group.
            object->SetActive(true);
            auto* item = object->GetComponent<OfficeTeacherItem>();
            if (!item) item = object->AddComponent<OfficeTeacherItem>();
            item->OnStart(rows[i].ID);
            teacherList.push_back(item);
        }
    }
    TeacherItemLineUp_All();
}

// Each pass moves its cards to the end, so the order becomes hired, ready to hire, locked, with
// list order kept among those moved. From A hired, B locked, C ready, D locked the first pass
// gives A B D C and the second A C B D.
void OfficePanel::TeacherItemLineUp_All() {
    for (OfficeTeacherItem* item : teacherList)
        if (item->teacherID != 0 && item->teacherUIState == TeacherUIState::TS_WaitUnlock)
            item->transform().SetAsLastSibling();
    for (OfficeTeacherItem* item : teacherList)
        if (item->teacherID != 0 && item->teacherUIState == TeacherUIState::TS_lock)
            item->transform().SetAsLastSibling();
    TeacherItemLineUp_Star();
}

// Each pinned card goes to the very front in turn, so the last one in the list ends up first: with
// 2 and 5 pinned, 5 stands before 2.
void OfficePanel::TeacherItemLineUp_Star() {
    for (OfficeTeacherItem* item : teacherList)
        if (item->teacherID != 0 && item->UnlockTeacher && item->UnlockTeacher->isFocused)
            item->transform().SetAsFirstSibling();
}

// Redraws contents without a new line-up, so cards keep their places after a hire or an upgrade
// until the panel is filled again.
void OfficePanel::RefreshTeacherItem() {
    for (OfficeTeacherItem* item : teacherList)
        if (item->teacherID > 0 && item->teacher_property) item->InitText();
}

// Notes the hire for Close and redraws the cards. The group argument is unused, since each locked
// card looks for a hired member of its own group. The event value joins chapter and teacher:
// "lv2_5" is teacher 5 in chapter 2.
void OfficePanel::UnclockTeacher(int teacherID, int) {
    if (upgradeEff) upgradeEff->UnlockPropId.push_back(teacherID);
    RefreshTeacherItem();
    platform::SDKManager::SendEvent(platform::E_EventAnalysis::diamond_teacher, "teacher_num",
                                    fmt::format("lv{0}_{1}", PlayerDataMgr::GetGameChaperId(), teacherID));
}

OfficeTeacherItem* OfficePanel::card(int teacherID) const {
    for (OfficeTeacherItem* item : teacherList)
        if (item->teacherID == teacherID) return item;
    return nullptr;
}

// The front of teacherList is the first table row, which need not be the card on top of the
// screen, as line-ups reorder the transforms and not this list.
engine::Transform* OfficePanel::Guide_GetUnlockBtnPos() const {
    engine::GameObject* b = teacherList.empty() ? nullptr : teacherList.front()->obj("greenBtn_btn");
    return b ? &b->transform() : nullptr;
}

// Takes the same path as a tap, checks and payment included; a refusal is dropped silently.
void OfficePanel::Guide_UnlockTeacher() {
    if (!teacherList.empty()) teacherList.front()->UnclockTeacher(false);
}

}  // namespace classrooms
