/*
 * Asks the player which progress to keep, the local copy or the cloud's, in a window on its own
 * overlay canvas. Spawn creates the canvas and Init fills it from both data sets, which are read
 * only while building. Continue hands the choice to DatabaseController, while the close button
 * declines the account instead.
 */
#include "menu/account/account_alert.h"

#include "core/account/database_controller.h"
#include "core/data/game_data.h"
#include "ui/kit.h"

namespace menu {

using namespace engine;

namespace {

constexpr int LAYER = layer::OVERLAY + 60;

Caption CloudTitle() {
    switch (core::GetLoginType()) {
        case core::LoginType::LoggedIn: return "account_social_progress"_tr;
        case core::LoginType::Platform: return "account_platform_progress"_tr;
        default: return "account_cloud_progress"_tr;
    }
}

Toggle& AddCopy(Object& group, const char* name, Caption title, const char* icon, const core::GameData& copy, float x) {
    Toggle& toggle = ui::Choice(group, name, {}, {x, 10}, {500, 400}, ui::Tone::Green);
    Object& card = toggle.GetObject();
    // Both faces get the same corners, so the card keeps its shape when it is switched on or off.
    for (const auto& face : {toggle.onMark, toggle.offMark}) face->Get<Box>()->style.radius = 40;
    ui::Label(card, std::move(title), {0, 150}, {450, 66}, ui::Heading(42));
    ui::Icon(card, icon, {0, 56}, 120);
    ui::Counter(card, "icons/coin", std::to_string(copy.gold), {8, -54}, {320, 64});
    ui::Counter(card, "icons/ruby", std::to_string(copy.ruby), {8, -140}, {320, 64});
    return toggle;
}

}  // namespace

void AccountAlert::Spawn(const core::GameData& localData, const core::GameData& remoteData) {
    ui::MakeCanvas("account_choice", LAYER).Add<AccountAlert>().Init(localData, remoteData);
}

void AccountAlert::Init(const core::GameData& localData, const core::GameData& remoteData) {
    const ui::WindowParts window = ui::Window(GetObject(), "account_choice_title"_tr, {1200, 900}, {.ribbon = ui::Tone::Blue});
    ui::Label(window.body, "account_choice_message"_tr, {0, 296}, {1060, 120}, ui::Body(38));
    Object& copies = window.body.AddChild("copies").Add<ToggleGroup>().GetObject();
    Toggle& keepLocal = AddCopy(copies, "keep_local", "account_local_progress"_tr, "icons/home", localData, -270);
    takeCloud = AddCopy(copies, "take_cloud", CloudTitle(), "icons/cloud", remoteData, 270);

    Button& continueBtn = ui::TextButton(window.body, "account_continue", "menu_continue"_tr, {0, -310});
    // Nothing is chosen for the player: Continue stays off until one of the two toggles changes.
    continueBtn.SetInteractable(false);
    for (Toggle* toggle : {&keepLocal, takeCloud.Get()})
        toggle->onValueChanged.Connect(continueBtn, [&continueBtn](bool) { continueBtn.SetInteractable(true); });
    continueBtn.onClick.Connect(*this, [this] { OnClickContinue(); });
    window.close->onClick.Connect(*this, [this] { OnClickClose(); });
    // The empty handler takes Back and does nothing, so the window is left only by Continue or its
    // close button.
    GetInput().HandleBack(*this, [] {}, LAYER);
    Appear();
}

void AccountAlert::OnClickContinue() {
    Disappear();
    // True takes the cloud copy. False means the local one was picked, since Continue needs a
    // choice first.
    core::DatabaseController::Instance().ProgressAfterLogin(takeCloud->IsOn());
}

void AccountAlert::OnClickClose() {
    Disappear();
    core::DatabaseController::Instance().DeclineAccount();
}

}  // namespace menu
