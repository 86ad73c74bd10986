/*
 * Builds the splash and login screens, each on its own HUD canvas, from kit pictures, figures and
 * buttons. The splash returns nothing, as it has no controls, while the login screen returns its
 * buttons, version label and overlay canvas for a controller to use.
 */
#include "menu/start/title_views.h"

#include "economy/december/december_decor.h"
#include "ui/kit.h"

namespace menu {

using namespace engine;

void BuildSplashView() {
    Object& canvas = ui::MakeCanvas("CanvasSplash", layer::HUD);
    ui::Backdrop(canvas, "menu/splash");
    ui::Rays(canvas, {}, 1300, WHITE.Faded(0.5f));
    ui::Animate(ui::Picture(canvas, "ui/logo").GetObject(), "Pop");
    ui::Sparkles(canvas, {}, {1100, 640});
}

LoginView BuildLoginView() {
    Object& canvas = ui::MakeCanvas("CanvasLogin", layer::HUD);
    ui::Backdrop(canvas, "menu/street");
    economy::AddDecemberDecor(canvas);
    ui::Figure(canvas, "chef", "wave", {-530, -230});
    ui::Animate(ui::Picture(canvas, "ui/logo", {0, 180}, {860, 530}).GetObject(), "Bob");

    constexpr Vec2 SMALL{290, 92};
    LoginView view;
    // The pulse plays on a parent object and the button sits at that parent's origin, so the
    // animation never has to write the button's own transform.
    view.play = ui::TextButton(ui::Animate(canvas.AddChild("play_place", {0, -230}), "Pulse"), "play", "menu_play"_tr,
                               {}, ui::Tone::Green, {500, 160});
    // At -156 and 156 the two 290-wide buttons stand 22 apart around the middle.
    view.socialLogin = ui::PriceButton(canvas, "login_social", "icons/thumb_up", "login_social"_tr, {-156, -410},
                                       ui::Tone::Blue, SMALL);
    view.platformSignIn = ui::PriceButton(canvas, "login_platform", "icons/cloud", "login_platform"_tr, {156, -410},
                                          ui::Tone::Teal, SMALL);
    view.version = ui::Label(canvas, {}, {-230, 36}, {420, 44}, ui::Body(28, ui::SOFT_INK, Align::Right));
    view.version->GetObject().Anchored(anchor::BOTTOM_RIGHT);
    // A canvas of its own on the OVERLAY layer, for panels that open over the login screen.
    view.overlayCanvas = ui::MakeCanvas("CanvasOverlay", layer::OVERLAY);
    return view;
}

}  // namespace menu
