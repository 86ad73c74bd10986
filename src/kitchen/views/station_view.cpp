/*
 * Turns a StationLook into a tree of objects and the StationView that drives it. What belongs to
 * the working station hangs under one look object, while the lock, the clock position and the
 * anti-overcook effect hang beside it on the station. ShowLocked can therefore swap look and lock
 * with two switches.
 */
#include "kitchen/views/station_view.h"

namespace kitchen {

using engine::Object;
using engine::Rig;

namespace {

// Small enough to stay behind the next station or plate.
constexpr float FOOD_Z = -0.01f, FRONT_Z = -0.02f;

// One shared rig serves all shells; its picture variable tells them apart.
Rig& AddShell(Object& body, const std::string& name, const std::string& picture) {
    Rig& shell = body.AddChild(name).Add<Rig>("stations/shell", "1");
    shell.SetVariable("picture", picture);
    return shell;
}

MachineAnimationController& AddFood(Object& body, const std::string& rigName, const StationLook::Food& food) {
    Object& object = body.AddChild("food", food.at);
    object.z = FOOD_Z;
    Rig& rig = object.Add<Rig>(rigName, "1");
    rig.SetVariable("raw", food.pictures.raw);
    rig.SetVariable("cooked", food.pictures.cooked);
    rig.SetVariable("burned", food.pictures.burned);
    return object.Add<MachineAnimationController>(rig);
}

void BuildBody(StationView& view, const StationLook& look) {
    Object& body = view.look->AddChild("body");
    std::vector<engine::Ref<Rig>> shells;
    if (!look.body.empty()) shells.emplace_back(AddShell(body, "shell", look.body));
    if (!look.front.empty()) {
        shells.emplace_back(AddShell(body, "front", look.front));
        view.front = shells.back()->GetObject();
        // Needs view.front, set just above, because without that handle the call does nothing.
        view.SetFrontOverFood(true);
    }
    auto& animator = body.Add<engine::Animator>("stations/body");
    animator.realTime = false;
    // The shells go to the controller together with the animator, so they have to be built before
    // it.
    view.body = body.Add<AnimatorDrivenAnimationController>(animator, std::move(shells));

    for (const auto& food : look.foods) view.foods.emplace_back(AddFood(body, look.rig, food));
    // The look must have at least one food: the still picture takes its place from the first, and
    // BuildStation its pictures.
    Object& item = body.AddChild("item", look.foods.front().at);
    item.z = FOOD_Z;
    view.item = item.Add<engine::Image>();
    for (const engine::Vec2 at : look.spots) {
        view.spots.emplace_back(body.AddChild("spot", at));
        view.spots.back()->z = FOOD_Z;
    }
}

}  // namespace

void StationView::ShowLocked(bool isLocked) const {
    locked->SetActive(isLocked);
    look->SetActive(!isLocked);
}

void StationView::SetFrontOverFood(bool isOver) const {
    // A lower z is nearer the viewer: at -0.02 the front covers the food at -0.01, and at 0 it
    // falls behind it.
    if (front) front->z = isOver ? FRONT_Z : 0;
}

StationView BuildStation(Object& station, const StationLook& look) {
    StationView view;
    view.pictures = look.foods.front().pictures;
    if (look.takesTaps) view.tapArea = station.Add<engine::Selectable>(station.size, look.offset);
    view.look = station.AddChild("look", look.offset);
    BuildBody(view, look);
    view.clockPos = station.AddChild("clock_position", look.offset + look.clockAt);
    // Mirrors the clock's place across the picture: a clockAt of {40, 60} puts the effect at {-40,
    // 60} from the centre, so the two don't overlap.
    view.antiOverCookEffect = BuildAntiOvercookEffect(station, look.offset + look.clockAt * engine::Vec2{-1, 1});
    view.locked = BuildLock(station, look.offset, look.lockedBody);
    return view;
}

}  // namespace kitchen
