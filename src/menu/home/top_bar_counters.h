#pragma once

#include <vector>

#include "engine/graphics.h"

namespace menu {

/// One balance on show: its number, and the icon that props fly to.
struct CounterView {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Object> icon;
};

/// Splits an amount over that many props; the last one carries what does not divide.
std::vector<int> SharesOf(int total, int props);

/// The gold and ruby counters of the home screen, and the props that fly to them and to the features' buttons. All of
/// it only shows: whoever starts a flight changes the balance. Props fly as children of this component's object.
class TopBarCounters : public engine::Component {
public:
    TopBarCounters(CounterView goldView, CounterView rubyView) : gold{goldView}, ruby{rubyView} {}

    /// A second place that shows the gold.
    void MirrorGoldIn(engine::Text& text);

    void IncreaseCoin(engine::Vec2 spawnPos, int totalGold);
    void IncreaseGem(engine::Vec2 spawnPos, int totalGem);
    void IncreaseItem(engine::Vec2 spawnPos, engine::Object& shopIcon);
    void IncreaseEvent(engine::Vec2 spawnPos, int count, const std::string& prop, engine::Object& icon);

private:
    struct Counter {
        CounterView view;
        engine::Ref<engine::Text> mirror;
        int from = 0;
        int target = 0;
        double timeStamp = 0;
        bool isRolling = false;

        void Show(int value) const;
        void RollTo(int value);
        void Advance(int balance);
    };

    struct Flight {
        std::string prop;
        engine::Vec2 from;
        engine::Ref<engine::Object> icon;
        std::vector<int> shares;
        Counter* counter = nullptr;
        bool rings = true;
        float spacing = 0;  ///< none: a frame
        float scatter = engine::UNIT;
        float outwardSeconds = 0.75f;
        float inwardSeconds = 0.45f;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDataChange();
    engine::Sequence IEFly(Flight flight);
    void Launch(const Flight& flight, int share);

    Counter gold, ruby;
    int spawningFlights = 0;
};

}  // namespace menu
