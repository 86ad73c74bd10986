#pragma once

#include "core/ui_view.h"
#include "menu/settings/settings_view.h"

namespace menu {

/// The settings: sound switches, language, links, the account buttons and the developers' tools. One lives on the
/// home screen, hidden between uses.
class SettingPanelController : public core::UIView {
public:
    static SettingPanelController& Create(engine::Object& parent);

    void OnShow() override;
    void OnHide() override;
    void UpdateLanguage();
    void OnClickRateUs();
    void OnClickContactUs();
    void OnClickGiftCodeBtn();

    void OnLoginClick();
    void OnClickSaveProcess();
    void OnClickLogOut();
    void OnClickDelete();

    void PlayAnyLevel();
    void ResetFlashSale();

private:
    void OnCreate() override;
    void BindSwitches();
    void BindTestGroup();
    void ShowAccountButtons();
    engine::Object& Canvas() const { return *GetObject().Parent(); }

    SettingsView view;
};

}  // namespace menu
