/*
 * Connects the settings view to sound, language, links, account and test tools. The panel is
 * created once and hidden; each OnShow reloads what it displays from the controllers and the save
 * before opening, and OnHide keeps the object for the next time. Dialogs it brings up are placed
 * on its parent, beside it rather than inside it, so they don't vanish when it hides. Account
 * actions need care with order, since the buttons and the scene that follows depend on the current
 * login type.
 */
#include "menu/settings/setting_panel_controller.h"

#include "core/account/clear_all_data_controller.h"
#include "core/account/database_controller.h"
#include "core/audio_controller.h"
#include "core/pref_keys.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "core/ui_controller.h"
#include "economy/notices/gift_code_panel_controller.h"
#include "engine/string_tools.h"
#include "menu/account/login_panel_controller.h"
#include "menu/notices/notices.h"
#include "menu/progress.h"
#include "menu/settings/languages_panel.h"
#include "menu/settings/links.h"
#include "menu/settings/rate_us_controller.h"
#include "menu/start/login_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"

namespace menu {

using namespace engine;
using core::AudioController;
using core::Data;
using platform::GetDevice;
using platform::Prefs;

namespace {

constexpr float HIDE_SECONDS = 0.4f;
constexpr int LOGIN_STARTED = -1;

}  // namespace

SettingPanelController& SettingPanelController::Create(Object& parent) {
    return ui::AddPanel<SettingPanelController>(parent, "settings_panel");
}

void SettingPanelController::OnCreate() {
    // Adding the panel doesn't show it; it stays inactive until OnShow has filled in its values.
    GetObject().SetActive(false);
    view = BuildSettingsView(GetObject());
    view.version->GetObject().Add<EnableVersionApp>();
    BindSwitches();
    BindTestGroup();

    view.close->onClick.Connect(*this, [this] { OnHide(); });
    // Captures this to reach the canvas at the time of the click, when the panel has its parent.
    view.language->onClick.Connect(*this, [this] { LanguagesPanel::Spawn(Canvas()); });
    view.rateUs->onClick.Connect(*this, [this] { OnClickRateUs(); });
    view.contact->onClick.Connect(*this, [this] { OnClickContactUs(); });
    view.store->onClick.Connect(*this, OpenStorePage);
    view.privacy->onClick.Connect(*this, OpenPrivacyPage);
    view.giftCode->onClick.Connect(*this, [this] { OnClickGiftCodeBtn(); });
    view.logIn->onClick.Connect(*this, [this] { OnLoginClick(); });
    view.logOut->onClick.Connect(*this, [this] { OnClickLogOut(); });
    view.saveProgress->onClick.Connect(*this, [this] { OnClickSaveProcess(); });
    view.deleteAccount->onClick.Connect(*this, [this] { OnClickDelete(); });
}

void SettingPanelController::BindSwitches() {
    // The switches write straight to the audio controller and keep no copy here, which is why
    // OnShow reads the values back from it.
    view.music->onValueChanged.Connect(*this, [](bool on) { AudioController::Instance().SetMusic(on); });
    view.sfx->onValueChanged.Connect(*this, [](bool on) { AudioController::Instance().SetSFX(on); });
    view.vibration->onValueChanged.Connect(*this, [](bool on) { AudioController::Instance().SetVibration(on); });
}

// The handlers are connected for every player; OnShow decides whether the group that holds these
// buttons is visible.
void SettingPanelController::BindTestGroup() {
    view.tests.clearData->onClick.Connect(*this, [] { Data().ResetAllData(); });
    view.tests.addRuby->onClick.Connect(*this, [] { Data().CheatRuby(); });
    view.tests.removeRuby->onClick.Connect(*this, [] { Data().RemoveRuby(); });
    view.tests.resetFlashSale->onClick.Connect(*this, [this] { ResetFlashSale(); });
    view.tests.playLevel->onClick.Connect(*this, [this] { PlayAnyLevel(); });
}

void SettingPanelController::OnShow() {
    const auto& audio = AudioController::Instance();
    // Set silently, because an ordinary change would call the handlers from BindSwitches and write
    // the same values back.
    view.music->SetOnSilently(audio.Music());
    view.sfx->SetOnSilently(audio.SFX());
    view.vibration->SetOnSilently(audio.Vibration());
    view.newVersionNotification->SetActive(Data().CheckVersion());
    view.testGroup->SetActive(Data().IsTestUser());
    // Checked on each show, so the gift code button appears once its level is passed without
    // rebuilding the panel.
    SetActive(view.giftCode, gate::GIFT_CODE.IsPassed());
    ShowAccountButtons();
    UpdateLanguage();
    Open();
}

void SettingPanelController::OnHide() {
    // Fate::Hide keeps the panel and its connections alive. The side menu holds a reference to
    // this object and calls OnShow on it again.
    Close(HIDE_SECONDS, ui::Fate::Hide);
}

// Runs on each show and also when the language panel stores a new code while the settings are
// open. With no code stored yet, the label reads EN.
void SettingPanelController::UpdateLanguage() {
    const std::string code = Prefs().GetString(LANGUAGE_CODE_KEY);
    view.textLanguage->Set(code.empty() ? "EN" : code);
}

void SettingPanelController::OnClickRateUs() {
    // The player asked for the prompt, so it is forced and opens even after a five-star rating.
    RateUsController::Spawn(Canvas(), true);
}

void SettingPanelController::OnClickContactUs() {
    auto& device = GetDevice();
    // The underscore separates the details, so values such as "a", "b" and "c" end the subject as
    // "a_b_c". The order given here is the order in the mail.
    device.OpenUrl(FeedbackMailLink({Data().GetGameData().userID, device.UniqueId(), device.Model(),
                                     device.AppVersion(), services::APIController::Instance().TypeUser()},
                                    "_"));
}

void SettingPanelController::OnClickGiftCodeBtn() {
    // Placed on the parent because this panel hides itself on the next line.
    economy::GiftCodePanelController::Spawn(*GetObject().Parent());
    OnHide();
}

// ---- The account

void SettingPanelController::ShowAccountButtons() {
    // A guest sees the login button and others the logout button, so the two are not shown
    // together.
    const bool isGuest = core::GetLoginType() == core::LoginType::Guest;
    SetActive(view.logIn, isGuest);
    SetActive(view.logOut, !isGuest);
    // A guest has no account to delete.
    view.deleteAccount->SetInteractable(!isGuest);
}

void SettingPanelController::OnLoginClick() {
    if (!GetDevice().IsOnline()) {
        // Being offline ends the attempt before the account preference is touched. The panel is
        // handed to the UI controller so that it can be reached from there.
        core::UIController::Instance().UINoInternet = NoInternetPanel::Spawn(Canvas());
        return;
    }
    // Marked before the login call, so whatever handles the outcome already finds the attempt
    // recorded.
    Prefs().SetInt(core::pref::ACCOUNT_STATUS_CHANGED, LOGIN_STARTED);
    core::DatabaseController::Instance().LoginWithFaceBook();
}

void SettingPanelController::OnClickSaveProcess() {
    // Saving progress needs a connection, so an offline player gets the notice instead of the
    // login panel.
    if (GetDevice().IsOnline()) {
        LoginPanelController::Spawn(Canvas(), LoginPanelController::Variant::SaveProgress);
    } else {
        NoInternetPanel::Spawn(Canvas());
    }
}

void SettingPanelController::OnClickLogOut() {
    core::DatabaseController::Instance().LogOutFacebook();
    // Must follow the logout, because the buttons are chosen by the login type as it is now. The
    // main menu is then loaded afresh for the changed account.
    ShowAccountButtons();
    core::SceneController::Instance().LoadScene(core::scene::MAIN_MENU, false);
}

void SettingPanelController::OnClickDelete() {
    core::ClearAllDataController::Spawn(Canvas());
}

// ---- The developers' tools

void SettingPanelController::PlayAnyLevel() {
    const std::string &chapterText = view.tests.chapterInf->Value(), &levelText = view.tests.levelInf->Value();
    // Empty fields end the attempt silently; input that can't be used is logged below.
    if (chapterText.empty() || levelText.empty()) return;
    const auto chapter = ParseInt(chapterText), level = ParseInt(levelText);
    // The order of these tests matters: both numbers must have parsed before they are
    // dereferenced, and the restaurant must exist before its levels are counted. In a restaurant
    // of 40 levels, 1 and 40 are accepted, 0 and 41 refused.
    if (!chapter || !level || !Data().GetRestaurantById(*chapter) || *level < 1 ||
        *level > Data().GetTotalLevelsPerRestaurant(*chapter)) {
        return log::Warning("Can't Parse");
    }
    Levels().LoadLevel(*chapter, *level);
    Data().currentChapter = *chapter;
    // Clears what an earlier level left behind, so its result and gold don't count towards this
    // one.
    Levels().lastestPassedLevel = nullptr;
    Levels().collectedGold = 0;
    // Comes last, so the level, chapter and cleared results are in place before the scene changes.
    LeaveFor(Data().GetGamePlayScene(*chapter));
}

void SettingPanelController::ResetFlashSale() {
    // Both values are cleared together, so neither the sale nor the wait for it keeps an old time.
    Prefs().SetFloat(core::pref::FLASH_SALE_WAIT, 0);
    Prefs().SetFloat(core::pref::FLASH_SALE, 0);
}

}  // namespace menu
