// Until the top-up offer is built, the button never offers: it stays hidden.
#include "progression/MakeFullBtn.h"

#include "engine/scene/GameObject.h"

namespace progression {

void MakeFullBtn::OnShow(engine::Button*, const std::string&, const core::BigInteger&) {
    gameObject().SetActive(false);
}

void MakeFullBtn::CheckMakeFull(const std::string&, const core::BigInteger&) {}

void MakeFullBtn::ClearMakeFullBtn() {}

void MakeFullBtn::Refresh(MakeFullBtn* btn, engine::Button*, const std::string&, const core::BigInteger&,
                          bool) {
    if (btn) btn->gameObject().SetActive(false);
}

}  // namespace progression
