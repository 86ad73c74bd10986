/*
 * Runs a full-screen ad: it builds the controls, puts in the picture or video, and withholds the
 * close button until a countdown ends. OnCreate has to come first, because showing and counting
 * use the layout it fills.
 */
#include "pexa_sdk/ads/creative_view.h"

#include "engine/world.h"
#include "platform/media.h"

namespace Pexa {

void CreativeView::OnCreate() {
    layout = BuildCreativeLayout(GetObject(), shape);
    layout.adsButton->onClick.Connect(*this, [this] { OnClickAds(); });
    layout.installBtn->onClick.Connect(*this, [this] { OnClickAds(); });
    layout.closeBtn->onClick.Connect(*this, [this] { OnClickClose(); });
    // The empty handler does nothing on Back, so that key does not bypass the countdown.
    engine::GetInput().HandleBack(
        *this, [] {}, engine::layer::SYSTEM);
}

bool CreativeView::ShowPicture(Bytes file) {
    if (file) layout.adsImage->bitmap = platform::DecodeImage(std::move(*file));
    engine::SetActive(layout.adsImage, layout.adsImage->bitmap != nullptr);
    return layout.adsImage->bitmap != nullptr;
}

void CreativeView::CountDown(int waitTime) {
    Start(IECountDown(waitTime, false));
}

void CreativeView::PlayVideo(Bytes file) {
    if (file) layout.adsImage->GetObject().Add<platform::VideoPlayer>().Play(std::move(*file));
    // The countdown starts even without a file, so the close button still comes back.
    Start(IECountDown(VIDEO_WAIT_TIME, true));
}

engine::Sequence CreativeView::IECountDown(int waitTime, bool offersInstall) {
    engine::SetActive(layout.closeBtn, false);
    engine::SetActive(layout.countDownCircle, true);
    // A wait of 5 shows 5 down to 1 while the ring goes from 1 to 0.2. Zero or less skips the
    // loop, and with it the division.
    for (int left = waitTime; left > 0; --left) {
        layout.countDownText->Set(left);
        layout.countDownCircle->fill.amount = float(left) / float(waitTime);
        co_await engine::RealSeconds(1);
    }
    hasCountedDown = true;
    engine::SetActive(layout.countDownCircle, false);
    engine::SetActive(layout.closeBtn, true);
    engine::SetActive(layout.installBtn, offersInstall);
}

bool CreativeView::Dismiss() {
    if (GetObject().IsDoomed()) return false;
    GetObject().Destroy();
    return true;
}

}  // namespace Pexa
