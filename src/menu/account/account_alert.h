#pragma once

#include "core/collaborators.h"
#include "engine/controls.h"
#include "ui/panel.h"

namespace menu {

/// Asks which save to keep when the device's and the cloud's are each ahead in something. It must be answered, so it
/// is not on the back-stack.
class AccountAlert : public ui::Panel {
public:
    static void Spawn(const core::GameData& localData, const core::GameData& remoteData);

    void OnClickContinue();
    /// The player stays a guest.
    void OnClickClose();

private:
    void Init(const core::GameData& localData, const core::GameData& remoteData);

    engine::Ref<engine::Toggle> takeCloud;
};

/// Lets the cloud save raise the question on whichever screen a login ends.
class AccountAlertHost : public engine::Component, public core::AccountChooser {
public:
    void ShowAccountChoice(const core::GameData& localData, const core::GameData& remoteData) override {
        AccountAlert::Spawn(localData, remoteData);
    }
};

}  // namespace menu
