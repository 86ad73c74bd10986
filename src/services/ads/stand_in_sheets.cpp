/*
 * Builds full-screen sheets that play the part of an ad or a consent form and report one yes or no
 * to the caller. Each sheet is added to a canvas of its own that survives scene changes, and its
 * closing buttons end in Leave, which destroys that canvas and then calls the stored outcome. The
 * ad sheet also holds game time while it is open and releases it before the outcome runs.
 */
#include "services/ads/stand_in_sheets.h"

#include "services/ads/ad_views.h"
#include "services/ads/gdpr_popup.h"
#include "ui/kit.h"

namespace services {
namespace {

using namespace engine;
using Outcome = std::function<void(bool)>;

/// Lies over every scene, swallows the back key, and answers once.
class Sheet : public ui::Panel {
public:
    explicit Sheet(Outcome onLeft) : onLeft(std::move(onLeft)) {}

protected:
    void OnCreate() override {
        GetInput().HandleBack(
            *this, [] {}, layer::SYSTEM);
    }

    virtual void Leave(bool outcome) {
        // A second tap before the object is gone stops here, which keeps the outcome to one call.
        if (GetObject().IsDoomed()) return;
        GetObject().Destroy();
        onLeft(outcome);
    }

private:
    Outcome onLeft;
};

class TestAd : public Sheet {
public:
    TestAd(bool isRewarded, Outcome onLeft) : Sheet(std::move(onLeft)), isRewarded(isRewarded) {}

private:
    static constexpr float SECONDS = 3;
    /// As good as 0, but told apart from it, so that a pause that the game makes meanwhile is not undone.
    static constexpr float HELD = 1e-12f;

    void OnCreate() override {
        Sheet::OnCreate();
        // A scale of 1 becomes HELD and is put back on leaving. A game already at 0 is left alone,
        // and Leave then finds no HELD to undo.
        if (Time().scale > 0) scaleBefore = std::exchange(Time().scale, HELD);
        view = BuildTestAdView(GetObject());
        // Until Finish has run this reports false: a rewarded ad closed after 1 of its 3 seconds
        // earns nothing.
        view.close->onClick.Connect(*this, [this] { Leave(isFinished); });
        view.finish->onClick.Connect(*this, [this] { Leave(isFinished); });
        // An interstitial can be finished at once and starts no countdown.
        if (!isRewarded) return Finish("test_ad_break"_tr);
        view.hint->Set("test_ad_watching"_tr);
        // Real time is needed because the held scale would all but stop a tween that runs on game
        // time.
        Tweens()
            .Value(0, 1, SECONDS, [this](float share) { view.progress->SetFill(share); })
            .Eased(Ease::Linear)
            .RealTime()
            .OnComplete([this] { Finish("test_ad_earned"_tr); });
    }

    void Finish(Caption hint) {
        isFinished = true;
        view.hint->Set(std::move(hint));
        SetActive(view.progress, false);
        SetActive(view.finish, true);
    }

    void Leave(bool outcome) override {
        if (Time().scale == HELD) Time().scale = scaleBefore;
        Sheet::Leave(outcome);
    }

    const bool isRewarded;
    bool isFinished = false;
    float scaleBefore = 1;
    TestAdView view;
};

class TestConsentForm : public Sheet {
public:
    using Sheet::Sheet;

private:
    void OnCreate() override {
        Sheet::OnCreate();
        const ConsentView view = BuildConsentView(GetObject(), "test_consent_title"_tr, "test_consent_message"_tr);
        view.agree->onClick.Connect(*this, [this] { Leave(true); });
        view.decline->onClick.Connect(*this, [this] { Leave(false); });
        view.privacy->onClick.Connect(*this, [] { GDPRPopup::OnclickPrivacy(); });
        Appear();
    }
};

Object& SystemCanvas(std::string name) {
    Object& canvas = ui::MakeCanvas(std::move(name), layer::SYSTEM);
    KeepAcrossScenes(canvas);
    return canvas;
}

}  // namespace

void ShowTestAd(bool isRewarded, Outcome onLeft) {
    SystemCanvas("test_ad").Add<TestAd>(isRewarded, std::move(onLeft));
}

void ShowTestConsentForm(Outcome onAnswered) {
    SystemCanvas("test_consent").Add<TestConsentForm>(std::move(onAnswered));
}

}  // namespace services
