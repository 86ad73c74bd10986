#pragma once

#include "core/ui_view.h"

namespace menu {

/// Says that the store has a newer version. Even an obligatory one gives way to the back key.
class UpdateVersionPanel : public core::UIView {
public:
    static void Spawn(engine::Object& parent, bool obligatory);

    void OnClickNewVersion();
    void OnHide() override;
};

/// Holds the home screen until a retry finds the device online.
class InternetChecked : public core::UIView {
public:
    static void Spawn(engine::Object& parent, engine::Action onOnline);

    /// The retry button and the back key.
    void OnHide() override;

private:
    engine::Sequence OnClickClose();

    engine::Action onOnline;
    engine::SequenceHandle retry;
};

/// Answers a login that was asked for while offline.
class NoInternetPanel : public core::UIView {
public:
    static NoInternetPanel& Spawn(engine::Object& parent);

    void OnHide() override { Close(); }
};

/// Writes the app's version into its object's text.
class EnableVersionApp : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace menu
