// The flights to the top bar: which object flies for which kind, the special award's countdown, the sparks
// and the experience badge.
#include "ui/AddGoldAnimPanel.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"

namespace ui {

// Plays one flight per call: OnShow stores the caller's record, and PlayEff picks the object for
// its UIEffType, writes the label and restarts the object's clip. Events in that clip call
// AddGoldAnimationEvent, which shows sparks from a list it reuses and raises and lowers the
// panel's isPlayEff. The special award ends differently: PlayEff sets curTime and beginOpen, and
// Update counts down and shrinks the award away. AddExpEffItem stands apart from the panel and
// runs its own badge clip. Awake must come first, since it looks up the objects that the other
// methods use.
void AddGoldAnimPanel::Awake() {
    UIBase::Awake();
    AddGoldAnim_Obj = Obj("AddGoldAnim_Obj");
    GoldCount_Text = Widget<engine::Text>("GoldCount_Text");
    AddJeweAnim_Obj = Obj("AddJeweAnim_Obj");
    JewwlCount_Text = Widget<engine::Text>("JewwlCount_Text");
    AddWaterAnim_Obj = Obj("AddWaterAnim_Obj");
    WaterCount_Text = Widget<engine::Text>("WaterCount_Text");
    AddSchoolStartAnim_Obj = Obj("AddSchoolStartAnim_Obj");
    SchoolStart_Text = Widget<engine::Text>("SchoolStart_Text");
    AddMagicFruitAnim_Obj = Obj("AddMagicFruitAnim_Obj");
    MagicFruit_Text = Widget<engine::Text>("MagicFruit_Text");
    AddChallegeAnim_Obj = Obj("AddChallegeAnim_Obj");
    ChallegeCount_Text = Widget<engine::Text>("ChallegeCount_Text");
    AddChipAnima_Obj = Obj("AddChipAnima_Obj");
    Chip_Text = Widget<engine::Text>("Chip_Text");
    AddSpectAward_Obj = Obj("AddSpectAward_Obj");
    SpectAward_Text = Widget<engine::Text>("SpectAward_Text");
    Icon_img = Widget<engine::Image>("Icon_img");
    AddMagic_Obj = Obj("AddMagic_Obj");
    SpectEvent_obj = Obj("SpectEvent_obj");
    if (engine::GameObject* skeleton = Obj("skeleton_tra")) skeleton_tra = &skeleton->transform();
}

void AddGoldAnimPanel::OnEnable() {
    for (engine::GameObject* flight :
         {AddGoldAnim_Obj, AddJeweAnim_Obj, AddWaterAnim_Obj, AddChallegeAnim_Obj, AddMagicFruitAnim_Obj,
          AddSchoolStartAnim_Obj, AddChipAnima_Obj, AddSpectAward_Obj})
        SetActive(flight, false);
}

// A record of another type casts to null; PlayEff then shows the panel but starts no flight.
void AddGoldAnimPanel::OnShow(const UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<AddGoldAnimPanelData>(data);
    PlayEff();
}

void AddGoldAnimPanel::restart(engine::GameObject* flight) {
    if (!flight) return;
    // An object still active from an earlier flight is switched off first, so that it is enabled
    // afresh and not merely left on.
    if (flight->activeSelf()) flight->SetActive(false);
    flight->SetActive(true);
    // The flight is the object's clip; it starts over from its first frame.
    if (auto* clip = flight->GetComponent<engine::Animation>()) clip->Play();
}

void AddGoldAnimPanel::PlayEff() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (!mPanelData) return;
    // GoldCountText comes without its sign here: "50" is shown as "+50".
    const std::string label = "+" + mPanelData->GoldCountText;
    auto flyWithLabel = [&](engine::GameObject* flight, engine::Text* text) {
        restart(flight);
        if (text) text->SetText(label);
    };
    switch (mPanelData->UIEffType) {
        case UIEffType::Ui_Gold:
            flyWithLabel(AddGoldAnim_Obj, GoldCount_Text);
            MusicMgr::Play("goldanim");
            break;
        case UIEffType::Ui_Jewel:
            flyWithLabel(AddJeweAnim_Obj, JewwlCount_Text);
            break;
        case UIEffType::Ui_Water:
            flyWithLabel(AddWaterAnim_Obj, WaterCount_Text);
            break;
        case UIEffType::Ui_SchoolStar:
            flyWithLabel(AddSchoolStartAnim_Obj, SchoolStart_Text);
            break;
        case UIEffType::Ui_MagicFruit:
            flyWithLabel(AddMagicFruitAnim_Obj, MagicFruit_Text);
            break;
        case UIEffType::Ui_AddMagician:
            // This kind and the special event have no label, so the record's text is not used for
            // them.
            restart(AddMagic_Obj);
            break;
        case UIEffType::Ui_SpeciaEvent:
            restart(SpectEvent_obj);
            break;
        case UIEffType::Ui_Challege:
            flyWithLabel(AddChallegeAnim_Obj, ChallegeCount_Text);
            break;
        case UIEffType::Ui_Chip:
            flyWithLabel(AddChipAnima_Obj, Chip_Text);
            break;
        case UIEffType::ui_spectAward: {
            restart(AddSpectAward_Obj);
            // The award shows its amount without a plus sign, so "+5" becomes "5". The erase works
            // on a copy and leaves the record's text as it was.
            std::string text = mPanelData->GoldCountText;
            std::erase(text, '+');
            if (SpectAward_Text) SpectAward_Text->SetText(text);
            if (Icon_img) {
                Icon_img->sprite = mPanelData->sprite;
                Icon_img->SetNativeSize();
            }
            if (skeleton_tra) {
                // The shrink of an earlier award may still be running. It is stopped before the
                // scale returns to 1, or it would go on pulling the new award towards zero.
                engine::tween::Kill(*skeleton_tra, false);
                skeleton_tra->SetLocalScale(glm::vec3(1));
            }
            // The award stays for two seconds, counted down in Update. Another award shown during
            // the wait sets the count back to 2.
            curTime = 2;
            beginOpen = true;
            break;
        }
        case UIEffType::none:
            break;
    }
}

void AddGoldAnimPanel::Update() {
    if (!beginOpen) return;
    curTime -= float(engine::Time::deltaTime());
    if (curTime >= 0) return;
    // Cleared before the shrink starts, so that the following frames do not start it again.
    beginOpen = false;
    // The shrink ends 0.2 seconds later, so the callback holds its own reference to the award, not
    // the panel, and tests it before use.
    engine::Ref<engine::GameObject> award = AddSpectAward_Obj;
    // With nothing to shrink, the award is hidden at once.
    if (!skeleton_tra) {
        SetActive(AddSpectAward_Obj, false);
        return;
    }
    engine::tween::Scale(*skeleton_tra, 0.0f, 0.2).OnComplete([award] {
        if (award) award->SetActive(false);
    });
}

// A goldEff that is already set is kept; otherwise the child of that name is taken. The template
// itself stays hidden, as PlayGoldEff shows copies of it.
void AddGoldAnimationEvent::Awake() {
    if (!goldEff)
        if (engine::Transform* spark = transform().FindDeep("goldEff")) goldEff = &spark->gameObject();
    SetActive(goldEff, false);
}

void AddGoldAnimationEvent::BeginAnimat() {
    // Starting again from index 0 lets this flight reuse the sparks made by earlier ones.
    EffCount = 0;
    if (auto* panel = gameObject().GetComponentInParent<AddGoldAnimPanel>()) panel->isPlayEff = true;
}

// EffCount is the index of the next spark, and a copy is made only when the list has none left.
// Three events in a first flight make three copies; a second flight with four events replays those
// three and adds one.
void AddGoldAnimationEvent::PlayGoldEff() {
    if (!goldEff) return;
    if (EffCount >= int(effList.size())) {
        engine::GameObject* copy = engine::Instantiate(*goldEff, goldEff->transform().parent());
        if (!copy) return;
        effList.push_back(copy);
    }
    engine::GameObject* spark = effList[size_t(EffCount)];
    spark->SetActive(true);
    if (auto* particles = spark->GetComponent<engine::ParticleSystem>()) particles->Play();
    EffCount += 1;
}

void AddGoldAnimationEvent::CloseEff() {
    // The sparks are hidden but stay in effList, ready for the next flight.
    for (engine::GameObject* spark : effList) spark->SetActive(false);
    if (auto* panel = gameObject().GetComponentInParent<AddGoldAnimPanel>()) panel->isPlayEff = false;
    gameObject().SetActive(false);
}

void AddExpEffItem::Awake() {
    if (!icon)
        if (engine::Transform* t = transform().FindDeep("icon"))
            icon = t->gameObject().GetComponent<engine::Image>();
    if (!exp)
        if (engine::Transform* t = transform().FindDeep("exp"))
            exp = t->gameObject().GetComponent<engine::Text>();
}

void AddExpEffItem::Init(int magicianId, int experience) {
    gameObject().SetActive(true);
    // The icon changes only for a magician found in the table; otherwise the badge keeps the
    // picture it had. Id 12 asks for "magician_12".
    if (icon && WizardGuide_DataBase::GetPropertyByID(magicianId))
        icon->SetIcon("magician_" + std::to_string(magicianId));
    if (exp) exp->SetText("+" + std::to_string(experience));
    // A badge shown again rises from the start of its clip.
    if (auto* clip = GetComponent<engine::Animation>()) clip->Play();
}

// The badge is only hidden, so Init can show it again.
void AddExpEffItem::AnimatorEvent() {
    gameObject().SetActive(false);
}

}  // namespace ui
