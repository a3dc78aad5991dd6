// The drop fly-in: hop, rest, fly to the bag, hide, and the bag's bounce.
#include "adventure/battle/Combat_AwardAnimat.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace adventure {

namespace {
// A move of the anchored position from `start` to `end`, with an arc of height `hop` on top.
engine::Tween anchoredTo(engine::RectTransform* r, glm::vec2 start, glm::vec2 end, double duration,
                         float hop) {
    // The tween's t runs from 0 to 1, and the sine term is zero at both ends, so the icon starts
    // and lands exactly on the given points. With a hop of 90, t = 0.5 lifts it 90 units above the
    // straight line; a hop of 0 gives a plain straight move.
    return engine::tween::Virtual(0, 1, duration,
                                  [r, start, end, hop](float t) {
                                      r->SetAnchoredPosition(start + (end - start) * t +
                                                             glm::vec2(0, hop * std::sin(t * 3.14159265f)));
                                  })
        .SetTarget(&r->gameObject());
}
}  // namespace

void Combat_AwardAnimat::Awake() {
    // Icons that were assigned beforehand are kept; only empty places are looked up by name.
    for (std::size_t k = 0; k < icons.size(); ++k)
        if (!icons[k])
            if (engine::Transform* t = transform().FindDeep(fmt::format("Fly_{0}", k)))
                icons[k] = t->gameObject().GetComponent<engine::RectTransform>();
}

void Combat_AwardAnimat::OnShow(save::AwardType type) {
    if (!gameObject().activeInHierarchy()) return;
    const std::size_t k = static_cast<std::size_t>(type);
    engine::RectTransform* icon = k < icons.size() ? icons[k] : nullptr;
    if (!icon) return;
    // A second drop of the same type may come while its icon is still flying. The old run is
    // stopped first, so two sequences never move one icon.
    engine::tween::Kill(&icon->gameObject());
    icon->gameObject().SetActive(true);
    icon->SetAnchoredPosition({0, 0});
    const float r = std::uniform_real_distribution<float>(-100, 100)(random_);
    const glm::vec2 landing{-r, 0};
    glm::vec2 bag{0, 0};
    if (bagIcon) {
        const auto* parent = icon->transform().parent();
        const auto* parentRect =
            parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        // The target is the distance between the two rect centres: a bag at (300, -200) and a
        // parent at (100, 50) give (200, -250). Without a bag button it stays (0, 0), the point
        // the icon hopped from.
        bag = bagIcon->rect().center() - (parentRect ? parentRect->rect().center() : glm::vec2(0, 0));
    }
    engine::RectTransform* bagRect = bagIcon;
    auto seq = engine::tween::NewSequence();
    seq.Append(anchoredTo(icon, {0, 0}, landing, kJumpTime, kJumpHeight));
    seq.AppendInterval(kRestTime);
    seq.Append(anchoredTo(icon, landing, bag, kFlyTime, 0));
    // Runs 1.8 s after the start (0.5 hop, 0.5 rest, 0.8 flight). The bag is enlarged at once and
    // then shrinks back over 0.2 s.
    seq.AppendCallback([this, icon, bagRect] {
        icon->gameObject().SetActive(false);
        ++arrived;
        if (bagRect) {
            engine::Transform& t = bagRect->transform();
            t.SetLocalScale({1.2f, 1.2f, 1});
            engine::tween::Scale(t, 1.0f, 0.2);
        }
    });
    // The sequence is tied to the icon's object because OnShow and OnHild stop it by that object.
    seq.SetTarget(&icon->gameObject());
}

void Combat_AwardAnimat::OnHild() {
    for (engine::RectTransform* icon : icons)
        if (icon) {
            engine::tween::Kill(&icon->gameObject());
            icon->gameObject().SetActive(false);
        }
}

}  // namespace adventure
