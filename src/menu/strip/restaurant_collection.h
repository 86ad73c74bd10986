#pragma once

#include "menu/strip/strip_view.h"

namespace core {
class AirPlaneAnimationController;
}

namespace menu {

class MainMenuController;
class RestaurantButton;

/// The train car last opened, where the view starts next time.
inline constexpr const char* CURRENT_CAR_KEY = "CurrentChapter";

/// The restaurants of one zone on a strip that scrolls sideways: a train that snaps to its cars, or an island. At its
/// end waits the plane to the next zone.
class RestaurantCollection : public engine::Component {
public:
    RestaurantCollection(MainMenuController& home, int zone) : home(home), zone(zone) {}

    /// Gives each restaurant its locked or open look, and introduces the first island once.
    void InitiateResBtns();
    bool IsIntroducingZone() const { return bool(zoneIntroduction); }
    /// Null for a restaurant of another zone.
    engine::Object* GetRestaurantById(int resIndex) const;
    engine::Object& IceCreamAnchor() const { return *view.iceCreamAnchor; }
    /// Jumps to that restaurant, or to the nearest one of this zone.
    void CentreOn(int resIndex);

    void ShowKeyBanner(int resIndex, const std::string& text);
    void HideKeyBanner() { view.keyBanner->SetActive(false); }

    /// Brings a newly opened restaurant into view; on the train, its car rolls up and joins.
    void UnlockTrain(int resIndex) { Start(IEUnlockTrain(resIndex)); }
    void Celebrate(int resIndex);
    void ShowSwitchZoneTutorial();
    void StartPlane();

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsTrain() const;
    RestaurantButton* ButtonOf(int resIndex) const;
    void LoadData();
    void ScrollBG(float scrolled);
    void OnRelease();
    void MoveToTrain();
    engine::Sequence IEUnlockTrain(int resIndex);
    void PlayCarsFrom(int resIndex, std::string_view clip, bool loop);
    engine::Sequence IEIntroduceZone();

    MainMenuController& home;
    int zone;
    StripView view;
    std::vector<engine::Ref<RestaurantButton>> restaurantButtons;
    engine::Ref<core::AirPlaneAnimationController> plane;
    engine::Ref<engine::Animator> zoneIntroduction;
    engine::Tween snap;
    int joinedCars = 1;
    bool checkScroll = false;
};

}  // namespace menu
