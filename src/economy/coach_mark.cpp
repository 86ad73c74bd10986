/*
 * Builds a one-step introduction over a parent panel and hands the tap on to the caller. Show
 * builds the content first, because Build creates the button that it then connects. Afterwards
 * OnUpdate keeps the button's area over the target in every frame, so a target that moves stays
 * tappable.
 */
#include "economy/coach_mark.h"

#include "ui/kit.h"
#include "ui/pointing.h"

namespace economy {

using namespace engine;

CoachMark& CoachMark::Show(Object& parent, const Content& content, Action onTap) {
    auto& mark = ui::AddPanel<CoachMark>(parent, "coach_mark");
    mark.Build(content);
    mark.button->onClick.Connect(mark, [&mark, onTap = std::move(onTap)] {
        mark.Disappear();
        if (onTap) onTap();
    });
    GetInput().HandleBack(
        mark, [] {}, layer::OVERLAY);
    mark.Appear();
    return mark;
}

void CoachMark::Build(const Content& content) {
    Object& root = GetObject();
    ui::Spotlight& spotlight = ui::AddSpotlight(root);
    // Decided once, here: a target that is hidden now is treated as none, even if it appears
    // later.
    const Ref<Object> target = content.target && content.target->IsActive() ? content.target : nullptr;

    // The chef keeps to the half of the screen that the target leaves free.
    const bool standsHigh = target && target->WorldPosition().y < 0;
    Object& body = ui::PanelBody(root, {}, {0, standsHigh ? 230.f : -270.f});
    ui::Figure(body, "chef", "talk", {-480, 0}, 0.85f);
    ui::SpeechBubble(body, content.text, {130, 40}, {820, 230}, ui::Tail::Left);
    if (!content.picture.empty()) {
        ui::Rays(body, {130, 490}, 640);
        ui::Animate(ui::Icon(body, content.picture, {130, 490}, 420).GetObject(), "Bob");
    }

    button = ui::TapAnywhere(root, content.name);
    if (!target) return;
    spotlight.Reveal(*target);
    ui::AddHand(root).PointAt(*target);
    // With tapAnywhere the spotlight and the hand still show the target, but tapTarget stays empty
    // and the button covers the screen.
    if (!content.tapAnywhere) tapTarget = target;
}

void CoachMark::OnUpdate() {
    Object& area = button->GetObject();
    const Rect rect = tapTarget ? ui::TapRect(*tapTarget) : Rect{};
    // If the centre of the target is off the screen, the whole screen takes the tap; otherwise the
    // player could not go on, as the back key does nothing here.
    area.fillsParent = !tapTarget || !Screen().Bounds().Contains(rect.Centre());
    area.Sized(rect.Size()).At(area.fillsParent ? Vec2{} : GetObject().ToLocal(rect.Centre()));
}

}  // namespace economy
