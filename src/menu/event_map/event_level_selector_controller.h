#pragma once

#include "menu/dialog.h"
#include "menu/levels/level_board.h"

namespace menu {

inline constexpr int BARBECUE_CHAPTER = 51;
inline constexpr int ITALY_CHAPTER = 52;

/// The level map of one event restaurant. Its levels are won once each, in stages of five that a key box closes.
class EventLevelSelectorController : public engine::Component {
public:
    explicit EventLevelSelectorController(int eventResId) : eventResId(eventResId) {}

    static EventLevelSelectorController& Create(engine::Object& parent, int eventResId);

    int EventResId() const { return eventResId; }
    bool IsShowing() const { return panel->IsOpen(); }
    void Init();
    void HidePanel();
    void OnClickPlay();
    /// Pays the stage's reward and lists the next stage.
    void OnClickOpenLevelBox();

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Sequence IEReopen();
    void OnSelectLevel(const core::LevelData& level);
    engine::Sequence DelayLoadLevel(core::LevelPtr level);

    int eventResId;
    engine::Ref<ReusedPanel> panel;
    engine::Ref<engine::Text> restaurantText;
    engine::Ref<LevelBoard> board;
    bool isLockUI = false;
};

}  // namespace menu
