#pragma once

#include "engine/controls.h"

namespace Pexa {

enum class CreativeShape { Portrait, Landscape };

/// The controls of an ad that covers the screen.
struct CreativeLayout {
    engine::Ref<engine::Image> adsImage;
    engine::Ref<engine::Button> adsButton, closeBtn, installBtn;
    engine::Ref<engine::Box> countDownCircle;
    engine::Ref<engine::Text> countDownText;
};

/// Covers the screen from above everything else. Of the controls, only the creative and the close button show.
CreativeLayout BuildCreativeLayout(engine::Object& root, CreativeShape shape);

/// Makes the object a tappable icon, and returns its image.
engine::Image& BuildCreativeIcon(engine::Object& object, const engine::Entity& owner, engine::Action onTap);

/// A downloaded picture or video on the whole screen. What a tap and the close button do is left to its subclasses.
class CreativeView : public engine::Component {
public:
    virtual void OnClickAds() = 0;
    virtual void OnClickClose() = 0;

protected:
    using Bytes = std::optional<std::string>;

    explicit CreativeView(CreativeShape shape) : shape(shape) {}

    void OnCreate() override;
    /// False when there is no picture to show.
    bool ShowPicture(Bytes file);
    /// Holds back the close button for that many seconds of real time.
    void CountDown(int waitTime);
    /// With a countdown, after which the install button shows too.
    void PlayVideo(Bytes file);
    bool HasCountedDown() const { return hasCountedDown; }
    /// Destroys the view; false when that was done already.
    bool Dismiss();

private:
    static constexpr int VIDEO_WAIT_TIME = 10;

    engine::Sequence IECountDown(int waitTime, bool offersInstall);

    CreativeShape shape;
    CreativeLayout layout;
    bool hasCountedDown = false;
};

}  // namespace Pexa
