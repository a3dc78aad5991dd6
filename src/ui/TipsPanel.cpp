// The toast's looks by kind, and its in-and-out animation.
#include "ui/TipsPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace ui {

namespace tween = engine::tween;

// Dresses one toast for the kind of message it carries, then pops it in and fades it out. Awake
// finds the widgets, OnShow keeps the shared data, and ShowTips picks icon and text before
// starting the animation. The animation makes the background transparent but leaves the panel
// active, so the same panel can be shown again. Awake must come first, because the animation uses
// the CanvasGroup it ensures.
void TipsPanel::Awake() {
    UIBase::Awake();
    TipsBg_Trans = Child("TipsBg_Trans");
    Dec_Text = Widget<engine::Text>("Dec_Text");
    Icon_obj = Obj("Icon_obj");
    AvatarIcon_Obj = Obj("AvatarIcon_Obj");
    AvatarIcon_img = Widget<engine::Image>("AvatarIcon_img");
    BuildIcon_img = Obj("BuildIcon_img");
    if (TipsBg_Trans && !TipsBg_Trans->gameObject().GetComponent<engine::CanvasGroup>())
        TipsBg_Trans->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0;
}

void TipsPanel::OnShow(const UIDataPtr& data) {
    // Data of another type, or none, becomes null here, and a common toast then shows empty text.
    mPanelData = std::dynamic_pointer_cast<TipsPanelData>(data);
}

void TipsPanel::ShowTips(TipsType type, int id) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Cleared for every kind, since only the buildComplete case turns it on again.
    SetActive(BuildIcon_img, false);
    switch (type) {
        case TipsType::Avatar: {
            SetActive(Icon_obj, false);
            SetActive(AvatarIcon_Obj, true);
            // The id counts from 1 and the table index from 0, so id 1 reads row 0. Without a row
            // or icon name the portrait is left as it was, but the text is still set.
            const ChooseAvatar_Property* row = ChooseAvatar_DataBase::GetPropertyByIndex(id - 1);
            if (row && row->IconName && AvatarIcon_img) {
                // The school head's drawn portrait takes the place of the stand-in figure.
                AvatarIcon_img->type = engine::Image::Type::Simple;
                AvatarIcon_img->color = engine::Color::White();
                AvatarIcon_img->SetIcon(*row->IconName);
                if (engine::Transform* glyph = AvatarIcon_img->transform().Find("Glyph"))
                    glyph->gameObject().SetActive(false);
            }
            if (Dec_Text) Dec_Text->SetText(LanguageMgr::GetTranstion(89, 3));
            break;
        }
        case TipsType::buildComplete: {
            SetActive(Icon_obj, false);
            SetActive(AvatarIcon_Obj, false);
            // Chapter 1 stands in when no player data is loaded.
            int chapter =
                save::PlayerDataMgr::g_playerData ? save::PlayerDataMgr::g_playerData->curChapterID : 1;
            const ChapterMap_Property* row = ChapterMap_DataBase::GetPropertyByID(chapter);
            if (Dec_Text)
                Dec_Text->SetText(
                    LanguageMgr::GetTranstion(20, 8, row ? LanguageMgr::GetTranstion(row->MapName) : ""));
            SetActive(BuildIcon_img, true);
            break;
        }
        case TipsType::CommonTips:
            SetActive(Icon_obj, true);
            SetActive(AvatarIcon_Obj, false);
            if (Dec_Text) Dec_Text->SetText(mPanelData ? mPanelData->tipString : "");
            break;
        default:
            // The remaining kinds have no look here, so they return without playing the animation.
            return;
    }
    playTipsAnimation();
}

void TipsPanel::playTipsAnimation() {
    if (!TipsBg_Trans) return;
    auto* group = TipsBg_Trans->gameObject().GetComponent<engine::CanvasGroup>();
    // A toast arriving during another one stops the running sequence, so the two do not both drive
    // scale and alpha.
    if (anim_.IsActive()) anim_.Kill();
    engine::Transform& bg = *TipsBg_Trans;
    bg.SetLocalScale(glm::vec3(0.6f));
    group->alpha = 0;
    auto fade = [group](float to, double d) {
        return tween::To<float>([group] { return group->alpha; },
                                [group](const float& a) { group->alpha = a; }, to, d)
            .SetTarget(&group->gameObject());
    };
    anim_ = tween::NewSequence();
    // Scaling in takes 0.25 s with the fade beside it, then come 1.6 s of rest and 0.4 s of fading
    // and rising: 2.25 s in all.
    anim_.Append(tween::Scale(bg, 1.0f, 0.25).SetEase(engine::Ease::OutBack))
        .Join(fade(1, 0.2))
        .AppendInterval(1.6)
        .Append(fade(0, 0.4))
        .Join(tween::LocalMoveY(bg, bg.localPosition().y + 40, 0.4));
    float y = bg.localPosition().y;
    // When a run completes, the height read before it started is put back, so the 40 units of rise
    // do not add up from one finished toast to the next.
    anim_.OnComplete([&bg, y] { bg.SetLocalPosition({bg.localPosition().x, y, 0}); });
}

}  // namespace ui
