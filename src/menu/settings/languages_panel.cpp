/*
 * Shows one toggle per language and applies a choice as soon as its toggle turns on. Opening the
 * panel also starts a scroll, advanced in each update, that brings the current language's row into
 * view and then stops for good.
 */
#include "menu/settings/languages_panel.h"

#include <cmath>

#include "menu/settings/setting_panel_controller.h"
#include "menu/start/login_controller.h"
#include "platform/preferences.h"

namespace menu {
namespace {

void Choose(const engine::Language& language) {
    engine::GetLocalization().SetLanguage(language.name);
    platform::Prefs().SetString(LANGUAGE_CODE_KEY, std::string(language.code));
    // The settings panel shows the language code, so it is refreshed after the preference it reads
    // has been written.
    if (auto* settings = engine::Find<SettingPanelController>()) settings->UpdateLanguage();
}

}  // namespace

void LanguagesPanel::Spawn(engine::Object& parent) {
    ui::AddPanel<LanguagesPanel>(parent, "languages_panel").Open();
}

void LanguagesPanel::OnCreate() {
    const LanguagesView view = BuildLanguagesView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    // Falls back to the last row if no toggle matches the current language.
    index = int(view.toggles.size()) - 1;
    for (std::size_t i = 0; i < view.toggles.size(); ++i) {
        // Toggle i stands for LANGUAGES[i], so the view must build its toggles in the order of
        // that array.
        const engine::Language& language = engine::LANGUAGES[i];
        const bool isCurrent = language.name == engine::GetLocalization().Current().name;
        view.toggles[i]->SetOnSilently(isCurrent);
        if (isCurrent) index = int(i);
        view.toggles[i]->onValueChanged.Connect(*this, [&language](bool isOn) {
            // The toggle that loses the selection may report too; reacting to "on" alone keeps the
            // old language from being chosen again.
            if (isOn) Choose(language);
        });
    }
    contentRect = view.list;
    isScrolled = true;
}

void LanguagesPanel::OnUpdate() {
    if (!isScrolled) return;
    const float target = index < FIRST_INDEX_BELOW ? 0 : LanguagesView::ROW_PITCH;
    const float distance = target - contentRect->Offset();
    if (std::abs(distance) <= SCROLL_STOP_DISTANCE) {
        isScrolled = false;
        return;
    }
    // The scroll slows as it nears the target, but not below the minimum: 400 units away it moves
    // at 800 a second, 200 away at 600 instead of 400.
    const float speed = std::max(2 * std::abs(distance), MIN_SCROLL_SPEED);
    contentRect->SetOffset(contentRect->Offset() + std::copysign(speed, distance) * engine::Time().realDelta);
}

}  // namespace menu
