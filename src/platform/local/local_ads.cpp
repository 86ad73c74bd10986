/*
 * Answers ad and consent requests without any network behind them, as two settings dictate.
 * Initialise opens the way for ads; from then on loading and showing report back through the event
 * callbacks, mostly by way of Later. Both kinds of ad go through Show and share isShowing, so
 * neither counts as available while one is on screen. The consent half keeps a single answer,
 * which the form step writes.
 */
#include "platform/local/local_ads.h"

#include "platform/settings.h"

namespace platform {
namespace {

constexpr float NO_FILL_DELAY = 5;
constexpr double REWARDED_REVENUE = 0.0125, INTERSTITIAL_REVENUE = 0.005;

bool AdsAre(std::string_view mode) {
    return GetSettings().Text("stand_in_ads") == mode;
}

bool ConsentIs(std::string_view mode) {
    return GetSettings().Text("stand_in_consent") == mode;
}

AdImpression TestImpression(double revenue, const char* adUnit, const char* instanceName) {
    return {revenue, "stand_in", adUnit, instanceName, "ZZ", "estimated"};
}

}  // namespace

void LocalAdMediation::SetConsent(bool consent) {
    journal.Add("consent", consent);
}

void LocalAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    journal.Add("metadata", std::map<std::string, std::string>{{key, value}});
}

void LocalAdMediation::Initialise(const std::string&) {
    journal.AddJson("initialise");
    Later([this] {
        isStarted = true;
        (HasFill() ? rewardedVideo.available : rewardedVideo.unavailable)();
    });
}

bool LocalAdMediation::HasFill() const {
    // Nothing fills before Initialise has been answered. The setting is asked at each call, so
    // availability follows it without a new start.
    return isStarted && !AdsAre("no_fill");
}

void LocalAdMediation::LoadInterstitial() {
    if (AdsAre("no_fill")) return Later([this] { interstitial.loadFailed("No ads to show"); }, NO_FILL_DELAY);
    Later([this] {
        isInterstitialLoaded = true;
        interstitial.ready();
    });
}

template <class Events>
void LocalAdMediation::Show(Events& events, bool isReady, const AdImpression& impression) {
    if (!isReady || !presenter || AdsAre("show_fails")) {
        // The refusal also goes through Later, and neither isShowing nor the journal is touched.
        return Later([&events] { events.showFailed("The test ad could not be shown"); });
    }
    const bool isRewarded = impression.instanceName == AdImpression::REWARDED;
    // Set before the presenter runs, so that from here on both kinds of ad report themselves as
    // not ready.
    isShowing = true;
    journal.AddJson(impression.adUnit);
    presenter(isRewarded, Guarded([this, &events, isRewarded](bool finished) {
                  isShowing = false;
                  // The reward is told before the closing, and an ad left early brings just the
                  // closing.
                  if (isRewarded && finished) rewardedVideo.rewarded();
                  events.closed();
              }));
    Later([this, &events, isRewarded, impression] {
        events.opened();
        if (!isRewarded) interstitial.showSucceeded();
        onImpression(impression);
    });
}

void LocalAdMediation::ShowRewardedVideo() {
    Show(rewardedVideo, IsRewardedVideoAvailable(),
         TestImpression(REWARDED_REVENUE, "rewarded_video", AdImpression::REWARDED));
}

void LocalAdMediation::ShowInterstitial() {
    // Read before the flag is cleared, since readiness depends on it. The load is used up even
    // when the show then fails.
    const bool isReady = IsInterstitialReady();
    isInterstitialLoaded = false;
    Show(interstitial, isReady, TestImpression(INTERSTITIAL_REVENUE, "interstitial", AdImpression::INTERSTITIAL));
}

void LocalConsent::Update(const RequestParameters&, Callback onUpdated) {
    Later([onUpdated] { onUpdated(ConsentIs("update_fails") ? FormError("No consent information") : std::nullopt); });
}

void LocalConsent::LoadAndShowFormIfRequired(Callback onDismissed) {
    const std::function<void(bool)> dismiss = Guarded([this, onDismissed](bool agreed) {
        // Stored before the callback runs, so that CanRequestAds already gives the new answer
        // inside it.
        allowsAds = agreed;
        onDismissed(ConsentIs("form_fails") ? FormError("The form could not be loaded") : std::nullopt);
    });
    if (ConsentIs("form") && presenter) return presenter(dismiss);
    Later([dismiss] { dismiss(!ConsentIs("refused") && !ConsentIs("form_fails")); }, 0);  // the game stands still until then
}

}  // namespace platform
