/*
 * Runs the rating prompt and the feedback panel that can follow it. Choosing a star brings out the
 * continue button, which saves the rating and leads on to the store or to the feedback panel.
 * Closing goes through Leave, whose result tells the caller whether this call closed the panel, so
 * that follow-up steps don't run twice. Hiding the prompt can also resume the home screen's chain
 * of panels, which a preference limits to one time.
 */
#include "menu/settings/rate_us_controller.h"

#include "core/config/firebase_service_controller.h"
#include "core/home_screen.h"
#include "engine/rig.h"
#include "menu/dialog.h"
#include "menu/progress.h"
#include "menu/settings/links.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace menu {

using namespace engine;
using platform::Prefs;

namespace {

constexpr const char* RATING = "rating";
constexpr const char* RATING_SWITCHED_OFF = "rateus";
constexpr const char* HAS_CONTINUED_CHAIN = "isFirstShowSelecLevel";
constexpr float BUTTON_X = 235;

}  // namespace

bool MayAskForRating() {
    return Prefs().GetInt(RATING_SWITCHED_OFF) == 0;
}

void RateUsController::Spawn(Object& parent, bool forceSpawn) {
    // A saved rating of one to four doesn't stop later prompts, because the test is for fewer than
    // five stars.
    if (forceSpawn || Prefs().GetInt(RATING) < STARS) ui::AddPanel<RateUsController>(parent, "rate_us").OnShow();
}

void RateUsController::OnCreate() {
    const DialogView view =
        BuildDialog(*this, {.title = "rate_title"_tr,
                            .ribbon = ui::Tone::Orange,
                            .message = "rate_message"_tr,
                            .buttons = {{"rate_later", "rate_later"_tr, [this] { OnClickLater(); }, ui::Tone::Blue},
                                        {"rate_continue", "menu_continue"_tr, [this] { OnClickContinue(); }}}});
    // The view returns its buttons in the order in which they were listed above.
    laterBtn = view.buttons[0];
    continueBtn = view.buttons[1];
    for (int i = 0; i < STARS; ++i) {
        // The stars form an arc around index 2, the middle of five: their heights are -40, -10, 0,
        // -10 and -40. Another number of stars would need another middle.
        const Vec2 at{ui::RowX(i, STARS, 166), -10.f * float((i - 2) * (i - 2))};
        ui::KitButton& star =
            ui::PictureButton(view.stage, fmt::format("rate_star_{}", i + 1), "icons/star_empty", at, {160, 160});
        star.onClick.Connect(*this, [this, i] { OnClickStar(i + 1); });
        stars[i] = star.icon;
    }
    GetObject().Add<Animator>("menu/rate_us");
}

void RateUsController::OnShow() {
    slides = core::FirebaseServiceController::Instance().GetRateConfig() != "0";
    // Until a star is chosen, the later button stands alone in the centre. Hiding the continue
    // button also means that currentStar is at least 1 when it is pressed.
    SetActive(continueBtn, false);
    laterBtn->GetObject().position.x = 0;
    Open();
    // The extra clip plays after Open, and Leave plays its counterpart, so slides must keep its
    // value while the panel is up.
    if (slides) GetAnimator().Play("Appear1");
}

void RateUsController::OnClickStar(int star) {
    currentStar = star;
    // Repaints the whole row, so choosing a lower star after a higher one empties the rest: 3
    // after 5 leaves stars 4 and 5 empty.
    for (int i = 0; i < STARS; ++i) stars[i]->picture = i < star ? "icons/star" : "icons/star_empty";
    ui::PlaySound("star");
    laterBtn->GetObject().position.x = -BUTTON_X;
    SetActive(continueBtn, true);
    ui::Animate(continueBtn->GetObject(), "Pop");
}

void RateUsController::OnClickContinue() {
    // If the panel didn't close on this call, nothing is saved and no second page or panel opens.
    if (!Leave()) return;
    Prefs().SetInt(RATING, currentStar);
    // The feedback panel goes on the parent because this panel is already closing.
    currentStar < STARS ? FeedbackController::Spawn(*GetObject().Parent()) : OpenStorePage();
}

void RateUsController::OnClickOpenStore() {
    OpenStorePage();
    OnHide();
}

void RateUsController::ShowFeedBack() {
    FeedbackController::Spawn(*GetObject().Parent());
    After(CLOSE_SECONDS, [this] { OnHide(); });
}

bool RateUsController::Leave() {
    if (!Close()) return false;
    if (slides) GetAnimator().Play("Disappear1");
    return true;
}

void RateUsController::OnHide() {
    // Leave stands first in the condition so that the panel closes whether or not the chain may
    // continue.
    if (!Leave() || !gate::RATE_US_CONTINUES_CHAIN.IsPassed() || Prefs().GetInt(HAS_CONTINUED_CHAIN) != 0) return;
    // Recorded before the home screen is called, so a prompt that comes up again from there won't
    // restart the chain.
    Prefs().SetInt(HAS_CONTINUED_CHAIN, 1);
    if (auto* home = Find<core::HomeScreen>()) home->DisplayMenuPanel();
}

void FeedbackController::Spawn(Object& parent) {
    auto& panel = ui::AddPanel<FeedbackController>(parent, "feedback_panel");
    BuildDialog(panel, {.title = "feedback_title"_tr,
                        .ribbon = ui::Tone::Teal,
                        .picture = "icons/mail",
                        .message = "feedback_message"_tr,
                        .buttons = {{"feedback_send", "feedback_send"_tr, [&panel] { panel.OnClickSendEmail(); }}}});
    panel.Open();
}

void FeedbackController::OnClickSendEmail() {
    auto& device = platform::GetDevice();
    // The empty separator runs the details together in the subject.
    device.OpenUrl(
        FeedbackMailLink({core::Data().GetGameData().userID, device.UniqueId(), device.Model(), "DataController"}, ""));
    Close();
}

}  // namespace menu
