// The common frame of the reception, changing-room and canteen panels: rows cloned from the "Item"
// template, a refresh every second and after each purchase, and the pending scene changes played (or
// dropped) when the panel closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "save/SaveTypes.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace services {

class ServicePanel : public ui::UIBase {
public:
    // What one row shows and does.
    struct RowInfo {
        std::string title, level, time, count, buttonText;
        save::BigInteger cost = 0;
        bool maxed = false;
        int starNeed = 0;
        // Whether the gold top-up may be offered for this purchase.
        bool offerTopUp = true;
        // A line's queue meter: the students waiting in it, green while fewer than 4; none below 0.
        int queued = -1;
        // The row's picture: a texture of `iconBundle`; none when empty.
        std::string icon, iconBundle;
        // Re-reads price and stars at the tap: the price now, or none when the purchase no longer applies.
        std::function<std::optional<save::BigInteger>()> priceNow;
        std::function<void()> action;  // after the payment
    };

    engine::Text* Title_Text = nullptr;
    engine::Text* Recept_Text = nullptr;
    engine::Text* Info_Text = nullptr;
    engine::Text* PaymentValue_Text = nullptr;
    engine::Button* CloseBtn_Btn = nullptr;
    engine::Button* LeftArrow_Btn = nullptr;
    engine::Button* RightArrow_Btn = nullptr;
    engine::Transform* MidBG_Trans = nullptr;
    engine::GameObject* rowTemplate = nullptr;
    engine::Image* Icon_Img = nullptr;  // the panel's own picture
    std::vector<engine::GameObject*> rows;
    float IntervalTime = 0;

    void OnInit() override;
    void OnHide() override;
    // Rebuilds every row from the save.
    virtual void Refresh() = 0;
    // The close button: play the pending scene changes when there are any, else drop them; then hide.
    virtual void Close() = 0;
    // The row's button: re-check, pay, act, refresh. False when refused.
    bool Buy(const RowInfo& row);
    const RowInfo* RowAt(int index) const;

    // Shows a texture of `bundle` on `image` (hidden when the name is empty or nothing loads).
    static void ShowIcon(engine::Image* image, const std::string& bundle, const std::string& name);
    // The same on the "Sprite" image under `holder`, whose placeholder "Glyph" hides while a picture shows.
    static void ShowIconIn(engine::GameObject* holder, const std::string& bundle, const std::string& name);

protected:
    void Awake() override;
    void Update() override;
    void SetRows(std::vector<RowInfo> infos);
    // A panel of a single building has no other room to step to.
    void HideRoomArrows();
    // The service-time track (its fill and its four quarter marks), where the panel has one, at level lv of a
    // track of `top` levels; a track that never reaches its floor (top 0) shows full and lights no mark.
    void RushTimeTrack(int lv, int top);
    static bool PendingEffectsChangeTheScene();
    static void PlayOrDropPendingEffects();

private:
    std::vector<RowInfo> infos_;
};

}  // namespace services
