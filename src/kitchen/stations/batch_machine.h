#pragma once

#include <optional>

#include "kitchen/machine.h"

namespace kitchen {

/// All that tells one batch station from another, short of code. The defaults are the commonest.
struct BatchRules {
    enum class Trigger {
        Itself,  ///< whenever a plate is empty
        Holder,
        Tap,
        TapWithEmptyPlate,
    };
    enum class PlatesShown { ByCount, ByLevel, ByOthers };

    Trigger trigger = Trigger::Itself;
    bool servesOnTap = false;  ///< a tap serves from the first filled plate, and starts a new batch
    PlatesShown platesShown = PlatesShown::ByCount;
    Cue working{"lv1", true};
    Cue finished = {};
    Cue stored{"idle", false};
    /// Between the end of the work and the filling of the plates. 0 is one frame, and none is no wait at all.
    std::optional<float> hold = 0.1f;
    bool ringsWhenFinished = false;
    bool ringsWhenStored = true;
    EffectPlace instantCookEffect = {};
    bool soundsWhenStarted = true;  ///< else a batch starts in silence, and only its end is heard
};

/// The cycle of every station that cooks a batch which never burns, and puts a dish on each of its empty plates.
class BatchMachine : public UnburnableMachine {
public:
    BatchMachine(StationSetup setup, const BatchRules& rules) : UnburnableMachine(std::move(setup)), rules(rules) {}

    bool FillIngredent() override;
    void OnSelect() override;
    bool IsFilling(int spot) const override;
    std::vector<std::string_view> Clips() const override;

    const BatchRules& Rules() const { return rules; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// The work is over; the hold follows.
    virtual void Finish();
    /// The hold is over.
    virtual void Store();
    /// What it does on every frame after the level has ended.
    virtual void Rest() { PauseAnimation(); }
    /// Whether a tap may start a batch now.
    virtual bool TakesStartingTap() const;
    /// Offers the first plated dish if a customer wants it, and drops the batch under way. False when it did nothing.
    bool ServeFromPlates();

    bool isMachineUnlock = false;

private:
    engine::Sequence StartFirstBatch();

    const BatchRules rules;
};

}  // namespace kitchen
