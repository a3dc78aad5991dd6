// The start and boss banner: it swells in, holds, fades and hides.
#include "adventure/battle/Combat_BattleStartAnimae.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace adventure {

// Plays one banner in two forms, start and boss, as a single tween sequence that ends by switching
// its own object off. Showing it again stops the running sequence and resets opacity and size, so
// it can be restarted at any moment.
void Combat_BattleStartAnimae::Awake() {
    if (!startObject)
        if (engine::Transform* t = transform().FindDeep("Start")) startObject = &t->gameObject();
    if (!bossObject)
        if (engine::Transform* t = transform().FindDeep("Boss")) bossObject = &t->gameObject();
    if (!group) group = GetComponent<engine::CanvasGroup>();
}

void Combat_BattleStartAnimae::OnShow(bool IsBoss) {
    isBoss = IsBoss;
    if (startObject) startObject->SetActive(!IsBoss);
    if (bossObject) bossObject->SetActive(IsBoss);
    gameObject().SetActive(true);
    engine::tween::Kill(&gameObject());
    if (group) group->alpha = 1;
    transform().SetLocalScale({0.6f, 0.6f, 1});
    auto seq = engine::tween::NewSequence();
    seq.Append(engine::tween::Scale(transform(), 1.0f, 0.25));
    // The pause is 1.2 - 0.5 = 0.7 s, which with the two moves of 0.25 s fills the show time.
    // Without a canvas group the fade drops out and the banner hides after 0.95 s.
    seq.AppendInterval(kShowTime - 0.5);
    if (engine::CanvasGroup* g = group)
        seq.Append(engine::tween::Virtual(1, 0, 0.25, [g](float a) { g->alpha = a; }));
    seq.AppendCallback([this] { SetActiveFalse(); });
    // Ties the sequence to this object, by which the next showing stops it.
    seq.SetTarget(&gameObject());
}

void Combat_BattleStartAnimae::OnHild() {
    if (group) group->alpha = 0;
}

void Combat_BattleStartAnimae::SetActiveFalse() {
    gameObject().SetActive(false);
}

}  // namespace adventure
