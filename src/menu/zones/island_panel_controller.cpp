/*
 * Runs the zone map: it pairs each zone's island with the keys it needs, and turns taps and
 * scrolling into movement, a bounce or a zone change. The carousel reports its position,
 * `UpdatePosition` works out each island's place from it, and `PoseIsland` applies the result.
 * Entering a zone and leaving for the main menu share `isQuit`, so whichever comes first shuts out
 * the other.
 */
#include "menu/zones/island_panel_controller.h"

#include "core/audio_controller.h"
#include "core/pref_keys.h"
#include "core/scene_names.h"
#include "core/zones.h"
#include "menu/home/main_menu_controller.h"
#include "platform/preferences.h"

namespace menu {

using namespace engine;

void IslandElement::OnCreate() {
    // Must be read before `IsOpen` is asked below. It is read once, so keys gained later do not
    // reach this island.
    totalKeyGranted = core::Data().GetTotalKeyGranted();
    view.textKey->Set(fmt::format("{}/{}", totalKeyGranted, unlockKeyThreshold));
    view.keyCount->SetActive(unlockKeyThreshold > 0 && totalKeyGranted <= unlockKeyThreshold);
    view.picture->greyed = !IsOpen();
    view.lock->SetActive(!IsOpen());
}

void IslandElement::Bounce() {
    Object& island = *view.picture;
    // Without this, a quick second tap would leave two tweens scaling the same picture. The last
    // step ends at 1, whatever scale the new bounce starts from.
    KillTweensOf(island);
    core::PlaySfx("error");
    Tweens()
        .Scale(island, 1.1f, 0.1f)
        .Eased(Ease::OutQuint)
        .Then(Tweens().Scale(island, 0.95f, 0.12f).Eased(Ease::InOutQuint))
        .Then(Tweens().Scale(island, 1, 0.1f).Eased(Ease::InQuint));
}

void IslandElement::UpdatePosition(float position) {
    PoseIsland(view, position);
}

int IslandPanelController::CircularIndex(int i, int size) {
    if (size < 1) return 0;
    // A C++ remainder keeps the sign of `i`, hence the shift by one for negatives: with four
    // islands, -1 gives 3 + 0 = 3, -4 gives 3 - 3 = 0, and -5 gives 3 again.
    return i < 0 ? size - 1 + (i + 1) % size : i % size;
}

void IslandPanelController::UpdatePosition(float position) {
    // At position 0 with four islands, p is -2.5, so the window starts at index -2 and place 0.1.
    // Islands 2, 3, 0 and 1 then stand at 0.1, 0.3, 0.5 and 0.7, which puts island 0 in the
    // middle.
    const float p = position - scrollOffset / cellInterval;
    const int firstIndex = int(std::ceil(p));
    const float firstPosition = (float(firstIndex) - p) * cellInterval;
    const int size = int(pool.size());
    for (int i = 0; i < size; ++i)
        pool[CircularIndex(firstIndex + i, size)]->UpdatePosition(cellInterval * float(i) + firstPosition);
}

void IslandPanelController::OnCreate() {
    view = BuildZoneMapView();
    for (int zone = 0; zone < core::ZONE_COUNT; ++zone) {
        const IslandView& island = view.islands[zone];
        pool.push_back(island.button->GetObject().Add<IslandElement>(island, core::ZONES[zone].keysRequired));
        island.button->onClick.Connect(*this, [this, zone] { SelectCell(zone); });
    }
    view.scroller->onMoved.Connect(*this, [this](float position) { UpdatePosition(position); });
    view.back->onClick.Connect(*this, [this] { Leave(); });
    GetInput().HandleBack(*this, [this] { Leave(); });

    const int current = platform::Prefs().GetInt(core::pref::ZONE_INDEX, core::NO_ZONE);
    view.scroller->Select(core::IsZone(current) ? current : core::TRAIN_ZONE, false);
    view.rootZone->Play("Appear");
    core::Data().SetStateGame(core::PlayStateScene::changeScene);
}

void IslandPanelController::SelectCell(int index) {
    if (isQuit || !core::IsZone(index)) return;
    if (index != view.scroller->Selected()) {
        view.scroller->Select(index);
    } else if (pool[index]->IsOpen()) {
        Start(DelayClose(index));
    } else {
        pool[index]->Bounce();
    }
}

Sequence IslandPanelController::DelayClose(int zone) {
    // Set before the wait, so that further taps and the back key do nothing during these 0.2
    // seconds.
    isQuit = true;
    view.rootZone->Play("Disappear");
    co_await Seconds(0.2);
    EnterZone(zone);
}

void IslandPanelController::Leave() {
    if (!std::exchange(isQuit, true)) LeaveFor(core::scene::MAIN_MENU);
}

}  // namespace menu
