/*
 * Decides from a stored answer and the device's UTC offset whether to ask for ad consent, and
 * starts the ad adapter either way. ShowIfNeeded starts it at once when there is nothing to ask;
 * otherwise Answer does so after a tap. The answer lives in preferences, not in the panel, so the
 * adapter can still query it through IsUserAllowAdsConsent once the panel has closed.
 */
#include "services/ads/gdpr_popup.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/ads/ad_views.h"
#include "services/ads/ironsource_ads_controller.h"

namespace services {
namespace {

using namespace engine::literals;

constexpr const char* ANSWER_KEY = "gdprnew";
constexpr const char* NOT_NEEDED_KEY = "gdpr";
constexpr int UNANSWERED = -1, DENIED = 0, AGREED = 1;
constexpr float DECLINE_DELAY = 3, CLOSE_SECONDS = 0.5f;

int StoredAnswer() {
    return platform::Prefs().GetInt(ANSWER_KEY, UNANSWERED);
}

// Both ends count: UTC+0 gives 0 and UTC+3 gives 10800, which pass, while UTC-1 gives -3600 and
// UTC+4 gives 14400, which do not.
bool IsInEuropeanTimeZone() {
    constexpr int FURTHEST_EAST = 3 * 3600;
    const int offset = engine::Use<platform::Clock>().UtcOffsetSeconds();
    return offset >= 0 && offset <= FURTHEST_EAST;
}

}  // namespace

bool GDPRPopup::CanDisplayGDPRPopup() {
    return StoredAnswer() == UNANSWERED && IsInEuropeanTimeZone();
}

// Inside the range only a stored AGREED counts, so a missing answer reads as no.
bool GDPRPopup::IsUserAllowAdsConsent() {
    return StoredAnswer() == AGREED || !IsInEuropeanTimeZone();
}

void GDPRPopup::ShowIfNeeded(engine::Object& canvas) {
    if (CanDisplayGDPRPopup()) return ui::AddPanel<GDPRPopup>(canvas, "GDPRPopup").Appear();
    platform::Prefs().SetInt(NOT_NEEDED_KEY, 1);
    IronsourceAdsController::Instance().Init();
}

void GDPRPopup::OnCreate() {
    const ConsentView view = BuildConsentView(GetObject(), "consent_title"_tr, "consent_message"_tr);
    view.agree->onClick.Connect(*this, [this] { OnClickAgree(); });
    view.decline->onClick.Connect(*this, [this] { OnClickDeny(); });
    view.privacy->onClick.Connect(*this, [] { OnclickPrivacy(); });
    btnNoThanks = view.decline->GetObject();
    btnNoThanks->SetActive(false);
    After(DECLINE_DELAY, [this] { ShowNoThanks(); });
}

void GDPRPopup::ShowNoThanks() {
    btnNoThanks->SetActive(true);
}

void GDPRPopup::OnClickAgree() {
    Answer(true);
}

void GDPRPopup::OnClickDeny() {
    Answer(false);
}

void GDPRPopup::OnclickPrivacy() {
    platform::GetDevice().OpenUrl(platform::GetSettings().Text("privacy_url"));
}

void GDPRPopup::Answer(bool agreed) {
    Disappear(CLOSE_SECONDS);
    // Stored before Init, whose start sets the SDK's consent flag from this value.
    platform::Prefs().SetInt(ANSWER_KEY, agreed ? AGREED : DENIED);
    IronsourceAdsController::Instance().Init();
}

}  // namespace services
