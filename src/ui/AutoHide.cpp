// Pool returns, timed hides and the billboard.
#include "ui/AutoHide.h"

#include "core/PoolMgr.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace ui {

// These components act on their own object: AutoDespawn hands it to the pool with a delay on
// enabling, while the two AutoHide types count curTime down in Update and deactivate it. OnShow
// must start each countdown, because curTime begins at 0 and an object enabled without it is
// hidden on its first update.
void AutoDespawn::ReadFields(const engine::Value& f) {
    DespawnTime = f.GetFloat("DespawnTime", DespawnTime);
}

void AutoDespawn::OnEnable() {
    if (core::PoolMgr* pools = core::PoolMgr::Instance()) pools->DespawnOne(&transform(), DespawnTime);
}

void AutoHide::ReadFields(const engine::Value& f) {
    hideTime = f.GetFloat("hideTime", hideTime);
}

void AutoHide::OnShow() {
    gameObject().SetActive(true);
    curTime = hideTime;
}

void AutoHide::OnHide() {
    curTime = 0;
    gameObject().SetActive(false);
}

// With hideTime 1 and frames of 0.4 seconds, curTime goes 0.6, 0.2, -0.2, and the third frame
// hides the object.
void AutoHide::Update() {
    curTime -= float(engine::Time::deltaTime());
    if (curTime <= 0) gameObject().SetActive(false);
}

void AutoHide_Alpha::ReadFields(const engine::Value& f) {
    hideTime = f.GetFloat("hideTime", hideTime);
}

void AutoHide_Alpha::OnShow() {
    // A splash whose countdown still runs stays as it is: only its time starts over.
    if (curTime <= 0) gameObject().SetActive(true);
    // The group is looked up or added once, then kept for later showings.
    if (!alpha) alpha = GetComponent<engine::CanvasGroup>();
    if (!alpha) alpha = gameObject().AddComponent<engine::CanvasGroup>();
    alpha->alpha = 1;
    curTime = hideTime;
}

void AutoHide_Alpha::OnHide() {
    curTime = 0;
    gameObject().SetActive(false);
}

void AutoHide_Alpha::Update() {
    curTime -= float(engine::Time::deltaTime());
    if (curTime <= 0) gameObject().SetActive(false);
}

void LookAtCamera::OnEnable() {
    if (engine::Camera* camera = engine::Camera::main())
        transform().SetRotation(camera->transform().rotation());
}

}  // namespace ui
