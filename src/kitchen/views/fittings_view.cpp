/*
 * Builds the trays, plates, bins, locks, clock faces and short effects of a kitchen out of engine
 * objects. The builders hang children on an object that the caller supplies and return handles to
 * the parts that change later. Parts that depend on play, such as locks and clock faces, start
 * inactive, and whoever holds the handle switches them on.
 */
#include "kitchen/views/fittings_view.h"

#include <fmt/core.h>

#include "engine/scenes.h"

namespace kitchen {

using engine::Image;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float EFFECT_SECONDS = 2;
constexpr float EFFECT_Z = -5;

// The object has no parent and no handle is given out, so the delayed Destroy is what ends it. A
// clip longer than EFFECT_SECONDS would be cut off.
void ShowEffect(const std::string& name, Vec2 at, float scale) {
    Object& effect = engine::CreateObject(name).At(at).Scaled(scale);
    effect.z = EFFECT_Z;
    effect.Add<engine::Rig>("stations/" + name).Play("play", false);
    effect.Destroy(EFFECT_SECONDS);
}

// One name yields three pictures: "warning" gives stations/clock_warning and the same with _fill
// and _mark. The fill starts at 0 and is returned with the root, so that the clock can wind it on.
MachineClockController::FaceView BuildClockFace(Object& clock, const std::string& name) {
    const std::string picture = "stations/clock_" + name;
    Object& face = clock.AddChild(name);
    face.Add<Image>(picture);
    Image& fillLayer = face.AddChild("fill").Add<Image>(picture + "_fill");
    fillLayer.fill = {engine::Fill::Kind::Clockwise, 0};
    face.AddChild("mark").Add<Image>(picture + "_mark");
    face.SetActive(false);
    return {face, fillLayer};
}

}  // namespace

std::string AtLevel(std::string_view picture, int level) {
    // An empty name gets no suffix, or a blank image would ask for a picture called "_2".
    return picture.empty() ? "" : fmt::format("{}_{}", picture, level);
}

LevelPicture LevelPicture::Add(Object& parent, std::string picture, Vec2 at) {
    return {parent.AddChild("picture", at).Add<Image>(), std::move(picture)};
}

void LevelPicture::Show(int level) const {
    image->picture = AtLevel(picture, level);
}

void TrayView::Show(bool isUnlocked, int level) const {
    // The picture is set even while locked, so it already fits the level when the cover comes off.
    ingredient.Show(level);
    engine::SetActive(ingredient.image, isUnlocked);
    cover->SetActive(!isUnlocked);
}

TrayView BuildTray(Object& tray, std::string picture) {
    TrayView view{tray.Add<engine::Selectable>(), LevelPicture::Add(tray, std::move(picture)), {}};
    view.cover = tray.AddChild("cover", {}, tray.size * 0.85f);
    view.cover->Add<Image>("stations/covered");
    return view;
}

PlateView BuildPlate(Object& plate, std::string picture, Vec2 foodAt, int spotCount) {
    PlateView view{plate.Add<engine::Selectable>(), LevelPicture::Add(plate, std::move(picture)), {}};
    // Dividing by two more than the count keeps the row off the rims, and the loop centres it on
    // foodAt. A plate 300 wide with 3 spots has a step of 60 and offsets of -60, 0 and 60; a
    // single spot sits right on foodAt.
    const float step = plate.size.x / float(spotCount + 2);
    for (int i = 0; i < spotCount; ++i) {
        view.spots.emplace_back(plate.AddChild("spot", foodAt + Vec2{step * (float(i) - float(spotCount - 1) / 2), 0}));
    }
    return view;
}

BinView BuildBin(Object& bin) {
    BinView view{bin.AddChild("closed").Add<engine::Rig>("stations/bin"), bin.AddChild("open")};
    view.open->Add<Image>("stations/bin_open");
    view.open->SetActive(false);
    return view;
}

Object& BuildLock(Object& parent, Vec2 at, const std::string& stationPicture) {
    Object& lock = parent.AddChild("lock", at);
    Object& ghost = lock.AddChild("ghost");
    ghost.Add<Image>(stationPicture);
    ghost.greyed = true;
    ghost.alpha = 0.55f;
    lock.AddChild("padlock").Scaled(0.8f).Add<Image>("stations/lock");
    lock.SetActive(false);
    return lock;
}

std::array<MachineClockController::FaceView, 3> BuildClockFaces(Object& clock) {
    std::array faces{BuildClockFace(clock, "cooking"), BuildClockFace(clock, "warning"),
                     BuildClockFace(clock, "danger")};
    // DANGER is used as an index here, so the order of the faces above has to agree with the
    // controller's numbering.
    auto& alarm = faces[MachineClockController::DANGER].root->Add<engine::Animator>("stations/alarm");
    // Ties the alarm to game time, so that it halts when the game is frozen.
    alarm.realTime = false;
    alarm.Play("ring");
    return faces;
}

Object& BuildAntiOvercookEffect(Object& station, Vec2 at) {
    Object& effect = station.AddChild("anti_overcook", at);
    effect.z = EFFECT_Z;
    effect.Add<engine::Rig>("stations/anti_overcook").Play("play", true);
    effect.SetActive(false);
    return effect;
}

void ShowInstantCookEffect(Vec2 at, float scale) {
    ShowEffect("instant_cook", at, scale);
}

void ShowAutoServeEffect(Vec2 at) {
    ShowEffect("auto_serve", at, 1);
}

}  // namespace kitchen
