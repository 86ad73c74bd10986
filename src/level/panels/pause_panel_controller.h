#pragma once

#include <vector>

#include "core/ui_view.h"
#include "engine/world.h"
#include "level/panels/panel_views.h"

namespace level {

/// Freezes the level, lets the player add boosters to it, and leads on or out. It lives, hidden, for the whole scene.
class PausePanelController : public core::UIView, public engine::Single<PausePanelController> {
public:
    /// False when the level is already being left.
    bool Init();
    /// The same, naming the main store's restaurant even in an event.
    bool InitWithoutAds();
    void ShowInterstitialPause() const;

    /// Ticked boosters are only used when play goes on.
    void AddItem(int itemId) { activeItems.push_back(itemId); }
    void RemoveItem(int itemId) { std::erase(activeItems, itemId); }
    void OnClickOpenBuyItemPanel(int itemId) const;

    void OnClickContinue();
    void OnHide() override { OnClickContinue(); }
    void OnClickExit();
    void OnClickQuitPopup1();
    /// Confirms the orange harvest's warning.
    void OnClickQuit() { Quit(true); }

private:
    void OnCreate() override;
    void Bind(const QuestionPage& question, engine::Action confirm);
    bool Show(bool isEvent);
    void TurnTo(engine::Object& page);
    void Quit(bool costsOrangeLife);

    PauseView view;
    std::vector<int> activeItems;
    bool isQuitting = false;
};

}  // namespace level
