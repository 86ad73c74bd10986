#include "menu/settings/languages_panel.h"

#include "menu/settings/setting_panel_controller.h"
#include "menu/start/login_controller.h"
#include "platform/preferences.h"

namespace menu {
namespace {

void Choose(const engine::Language& language) {
    engine::GetLocalization().SetLanguage(language.name);
    platform::Prefs().SetString(LANGUAGE_CODE_KEY, std::string(language.code));
    if (auto* settings = engine::Find<SettingPanelController>()) settings->UpdateLanguage();
}

}  // namespace

void LanguagesPanel::Spawn(engine::Object& parent) {
    ui::AddPanel<LanguagesPanel>(parent, "languages_panel").Open();
}

void LanguagesPanel::OnCreate() {
    const LanguagesView view = BuildLanguagesView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    for (std::size_t i = 0; i < view.toggles.size(); ++i) {
        const engine::Language& language = engine::LANGUAGES[i];
        view.toggles[i]->SetOnSilently(language.name == engine::GetLocalization().Current().name);
        view.toggles[i]->onValueChanged.Connect(*this, [&language](bool isOn) {
            if (isOn) Choose(language);
        });
    }
}

}  // namespace menu
