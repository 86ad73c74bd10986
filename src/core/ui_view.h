#pragma once

#include "ui/panel.h"

namespace core {

/// What the back key and the openers of a panel call.
class IBaseView {
public:
    virtual ~IBaseView() = default;

    virtual void OnHide() = 0;
    virtual void OnShow() = 0;
};

/// The base of every popup. A panel holds at most one entry of the back-stack, removes that entry once when it
/// closes, and takes no input while closing; `Open` and `Close` see to all three.
class UIView : public ui::Panel, public IBaseView {
public:
    static constexpr float CLOSE_SECONDS = 0.2f;

    /// The back key calls this on the top panel. Unless overridden, that panel ignores the key.
    void OnHide() override {}
    void OnShow() override {}
    /// Moves the panel under `parent`, then `OnShow`.
    void OnShowUnder(engine::Object& parent);

    /// Pushes the panel unless it is stacked already, and plays "Appear".
    void Open();
    /// Removes its entry and plays "Disappear". Returns false, doing nothing, when it is already closing:
    ///
    ///     if (!Close()) return;
    bool Close(float seconds = CLOSE_SECONDS, ui::Fate fate = ui::Fate::Destroy);
};

}  // namespace core
