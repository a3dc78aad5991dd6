// The guide dialogue's typing, speakers, hand and background taps, and the dispatch to the step scripts.
#include "guidance/tutorial/NoviceGuidePanel.h"

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "save/PlayerDataMgr.h"
#include "save/records/GuidanceRecords.h"
#include "tables/LanguageMgr.h"
#include "ui/UIMgr.h"

namespace guidance {

namespace {

using save::GuideStep;

// Byte offsets of the UTF-8 characters of `s`, so that typing never splits a character.
std::vector<size_t> characterEnds(const std::string& s) {
    // Each entry is the offset just past a character, so substr(0, ends[n]) holds the first n + 1
    // characters whole. For the bytes 61 C3 A9, an "a" and an accented "e", the result is {1, 3}.
    std::vector<size_t> ends;
    for (size_t at = 0; at < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[at]);
        // The lead byte gives the length: 110xxxxx shifted right by 5 is 6, 1110xxxx shifted by 4
        // is 14 and 11110xxx shifted by 3 is 30. Any other byte from 0x80 up counts as one, so the
        // loop moves on even in malformed text.
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // Clamped so that a character cut off at the end of the string does not give an offset
        // past it.
        at = std::min(s.size(), at + len);
        ends.push_back(at);
    }
    return ends;
}

// The aide's portrait of the "guide" bundle; the drawn face stands in only while the portrait is missing.
void showPortrait(engine::GameObject* icon, engine::Image* image, const std::string& name) {
    if (!image || name.empty()) return;
    auto sprite = core::AssetMgr::Instance().LoadTexture("guide", name);
    image->sprite = sprite;
    // Without a sprite the image is made fully transparent, so it does not cover the drawn face
    // that is switched on below.
    image->color = sprite ? engine::Color::White() : engine::Color(0, 0, 0, 0);
    if (icon)
        if (engine::Transform* face = icon->transform().Find("Face")) face->gameObject().SetActive(!sprite);
}

}  // namespace

std::string PortraitOf(GuideExpression expression) {
    switch (expression) {
        // Both expressions share one sprite, so a change between them asks for no new portrait.
        case GuideExpression::GE_Ordinary:
        case GuideExpression::GE_Surprised:
            return "base_role7";
        case GuideExpression::GE_Glad:
            return "base_role1";
        case GuideExpression::GE_Angry:
            return "base_role2";
        case GuideExpression::GE_bad:
            return "base_role3";
        case GuideExpression::GE_regret:
            return "base_role4";
        case GuideExpression::GE_Praise:
            return "base_role5";
        case GuideExpression::GE_Worry:
            return "base_role6";
    }
    // Reached by a number cast to the enum that matches none of its values. showPortrait ignores
    // the empty name.
    return {};
}

void NoviceGuidePanel::Awake() {
    UIBase::Awake();
    Bg_btn = Widget<engine::Button>("Bg_btn");
    HandSpine_obj = Obj("HandSpine_obj");
    DialogBox_obj = Obj("DialogBox_obj");
    AidIcon_obj = Obj("AidIcon_obj");
    Teacher_obj = Obj("Teacher_obj");
    AidName_text = Widget<engine::Text>("AidName_text");
    AidDesc_text = Widget<engine::Text>("AidDesc_text");
    AidIcon_Img = Widget<engine::Image>("AidIcon_Img");
    Guide_GameBegin = Widget<GameBeginGuide>("Guide_GameBegin");
    if (Guide_GameBegin) Guide_GameBegin->GuidePanel = this;
}

void NoviceGuidePanel::OnShow(const ui::UIDataPtr& data) {
    // Null data, or data of another type, keeps the data of the previous show.
    if (auto d = std::dynamic_pointer_cast<NoviceGuidePanelData>(data)) mPanelData = d;
    // The test also acts: it can end the step and move the progress. It therefore has to run
    // before OnStartNextGuide, which reads the progress again and clears the old line and hand in
    // either case.
    if (JudgingCondition()) Invoke("close", 0.3, [] { ui::UIMgr::HideUI<NoviceGuidePanel>(); });
    OnStartNextGuide();
}

bool NoviceGuidePanel::JudgingCondition() {
    const GuideStep step = save::PlayerDataMgr::GetNowGuidePro();
    switch (step) {
        case GuideStep::Guide_ContinOver:
        case GuideStep::over:
            return true;
        case GuideStep::Guide_BuideClassRoom2:
        case GuideStep::Guide_RecruitStudent:
        case GuideStep::Guide_TechTree:
        case GuideStep::Guide_Promote:
        case GuideStep::Guide_Office:
            if (!NoviceGuideMgr::GoalMet(step)) return false;
            NoviceGuideMgr::TouchGuideOver(step);
            return true;
        case GuideStep::Guide_Chaper2_BuildShop: {
            save::Chapter* c = save::PlayerDataMgr::GetChapter(-1);
            // Two shop entries mean that the goal is met, the same limit as in the manager's
            // chapter2Shop, where one entry is the state that starts the guide.
            if (!c || c->shopRoomSaveDic.size() < 2) return false;
            NoviceGuideMgr::TouchGuideOver(step);
            return true;
        }
        default:
            return false;
    }
}

void NoviceGuidePanel::OnStartNextGuide() {
    GuideDialogBoxActive(false);
    SetHandImagPos(nullptr);
    // A facility hands over while the last line's handler may still be attached: it must not run the
    // next step's first tap.
    RemoveAllBgBtnClickEvent();
    if (!Guide_GameBegin) {
        engine::log::Error("NoviceGuidePanel: no GameBeginGuide");
        return;
    }
    GameBeginGuide& host = *Guide_GameBegin;
    const GuideStep step = save::PlayerDataMgr::GetNowGuidePro();
    // The steps of the opening are matched by number, so renumbering GuideStep changes which
    // script runs. Numbers outside 0 to 5 are treated as side guides and need a first counter.
    switch (int(step)) {
        case 0:
        case 1:
            save::PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_GameBegin);
            host.OnPlay();
            break;
        case 2:
            host.BeginCashCheckGuide();
            break;
        case 3:
            host.StartLockerRoomGuide();
            break;
        case 4:
            host.StartClassRoomGuide();
            break;
        case 5:
            // Set before the script starts, as in the default case below, so that it does not run
            // on with the counter of an earlier step.
            host.GuideDescCount = 13;
            host.StartTaskGuide();
            break;
        default: {
            const int first = GameBeginGuide::FirstCounterOf(step);
            // A negative counter marks a step without a side guide. Returning here keeps it out of
            // GuideDescCount; the dialogue and the hand are hidden already.
            if (first < 0) return;
            host.GuideDescCount = first;
            host.PlaySideGuide(step);
            break;
        }
    }
}

void NoviceGuidePanel::SetGuideText(const std::string& desc, bool isAid, GuideExpression expression) {
    ui::SetActive(AidIcon_obj, isAid);
    ui::SetActive(Teacher_obj, !isAid);
    if (AidName_text) AidName_text->SetText(LanguageMgr::GetTranstion(65, isAid ? 1 : 2));
    if (isAid) {
        const std::string name = PortraitOf(expression);
        // Loads when the name changes, or when the last attempt left no sprite, so a missing
        // portrait is tried again on the next aide line while a present one is not reloaded.
        if (name != portrait || (AidIcon_Img && !AidIcon_Img->sprite))
            showPortrait(AidIcon_obj, AidIcon_Img, name);
        portrait = name;
    }
    descText = desc;
    shown_.clear();
    if (AidDesc_text) AidDesc_text->SetText("");
    // Typing restarts from the first character; Update does the rest. A line set while another is
    // still typing replaces it at once.
    printText = true;
    i = 0;
    GuideDialogBoxActive(true);
}

bool NoviceGuidePanel::StopPrintText() {
    // The result tells a tap what it did. True means the line was complete, so the dialogue may
    // move on; false means this call has just completed it, and the next tap is the one that moves
    // on.
    if (!printText) return true;
    shown_ = descText;
    if (AidDesc_text) AidDesc_text->SetText(shown_);
    printText = false;
    // Clears the time of the last character, so the next line does not wait for a gap left over
    // from this one.
    nowTime = 0;
    return false;
}

std::string NoviceGuidePanel::ShownText() const {
    return shown_;
}

void NoviceGuidePanel::Update() {
    if (!printText) return;
    const double now = engine::Time::time();
    // At most one character is added per frame, and slow frames are not caught up. Twenty
    // characters have nineteen gaps of more than 0.05 s between them and so take at least 0.95 s.
    if (now - nowTime <= kTypeGap) return;
    nowTime = now;
    const std::vector<size_t> ends = characterEnds(descText);
    const int count = int(ends.size());
    // The index counts characters, not bytes. With three characters, i = 2 shows the whole line
    // and then ends the typing below.
    if (i < count) {
        shown_ = descText.substr(0, ends[size_t(i)]);
        if (AidDesc_text) AidDesc_text->SetText(shown_);
    }
    // An empty line never reaches its last index: only a tap stops it.
    if (i == count - 1) printText = false;
    ++i;
}

void NoviceGuidePanel::GuideDialogBoxActive(bool active) {
    ui::SetActive(DialogBox_obj, active);
}

void NoviceGuidePanel::SetHandImagPos(engine::Transform* target) {
    if (!HandSpine_obj) return;
    if (!target) {
        HandSpine_obj->SetActive(false);
        return;
    }
    HandSpine_obj->SetActive(true);
    // The position is taken once, at the call. The hand does not follow a target that moves later;
    // the method has to be called again for that.
    HandSpine_obj->transform().SetPosition(GameBeginGuide::ScreenPointOf(*target));
}

void NoviceGuidePanel::SetBgBtnClickEvent(std::function<void()> action) {
    // Adds to the handlers already attached. A caller that wants a tap to do one thing has to call
    // RemoveAllBgBtnClickEvent first, or the earlier actions run as well.
    if (Bg_btn) Bg_btn->onClick.AddListener(std::move(action));
}

void NoviceGuidePanel::RemoveAllBgBtnClickEvent() {
    if (Bg_btn) Bg_btn->onClick.RemoveAllListeners();
}

void NoviceGuidePanel::OverLockerRoomGuide() {
    if (Guide_GameBegin) Guide_GameBegin->OverLockerRoomGuide();
}

void NoviceGuidePanel::BeginBuildClass_Chaper2() {
    if (Guide_GameBegin) Guide_GameBegin->BeginBuildClass_Chaper2();
}

void NoviceGuidePanel::GameBeginGuideEvent() {
    // Starts the opening without touching the saved progress, whereas OnStartNextGuide stores
    // Guide_GameBegin before the same call.
    if (Guide_GameBegin) Guide_GameBegin->OnPlay();
}

void NoviceGuidePanel::BeginCashCheckGuide() {
    if (Guide_GameBegin) Guide_GameBegin->BeginCashCheckGuide();
}

}  // namespace guidance
