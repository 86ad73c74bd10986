#pragma once

#include "core/ui_view.h"
#include "economy/home_access.h"

namespace shop {

/// An offer that opens over the home screen. The popups that follow a purchase wait until its reward is claimed.
class OfferPanel : public core::UIView {
public:
    /// Builds a `T` on the home screen's popup canvas.
    template <class T, class... Args>
    static T& Spawn(std::string name, Args&&... arguments) {
        economy::MarkPopupShown();
        return ui::AddPanel<T>(economy::Home().CameraCanvas(), std::move(name), std::forward<Args>(arguments)...);
    }

protected:
    static constexpr float SLOW_CLOSE_SECONDS = 0.3f;

    /// Goes on with whichever popup chain opened the panel.
    static void ContinueChain();
    /// The same for an offer that ends the chain after a win. The greeting chain keeps the HUD away until it is told
    /// to go on, so that one never just ends.
    static void ResumeGreeting();
    /// For a purchase that may arrive after the panel was closed, when its chain has gone on already.
    engine::Action UnlessClosed(engine::Action next) const { return IsOpen() ? next : nullptr; }
};

}  // namespace shop
