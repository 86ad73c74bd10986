#pragma once

#include <optional>

#include "kitchen/feedback.h"
#include "kitchen/machine.h"

namespace kitchen {

/// How long a finished dish lasts before it burns, by the player's tier.
struct BurnTimes {
    float easy = 23;
    float normal = 15;
    float hard = 12;
};

/// The clips of a station's four stages.
struct StageCues {
    Cue empty{"idle", true};
    Cue cooking{"lv1", true};
    Cue done{"lv2", true};
    Cue burned{"lv3", true};
};

/// All that tells one burnable station from another, short of code. The defaults are the commonest.
struct BurnRules {
    enum class Taps { WhileDishWaits, Always };

    StageCues cues = {};
    bool stretchesCookingClip = false;                 ///< its first eight seconds fill the cooking time
    std::optional<BurnTimes> burnTimes = BurnTimes{};  ///< none: it never burns
    Taps taps = Taps::WhileDishWaits;
    bool stampsActingTaps = true;  ///< else only a tap that does nothing arms the double tap
    bool pulses = true;
    bool pausesAtLevelEnd = true;
    bool raisesViolation = true;  ///< a burn on a no-burn level is marked above the station rather than on it
    std::string_view completeSfx = sfx::COMPLETE;
    std::string_view burnSfx = sfx::BURN;
    EffectPlace instantCookEffect = {};
    bool soundsWhenStarted = true;  ///< else its holder's click is the only sound of a fill
};

/// The cycle of every station that cooks one thing at a time: filled, cooking, done, and either handed on by a tap or
/// left to burn and thrown away by a double tap.
class BurnableMachine : public Machine {
public:
    BurnableMachine(StationSetup setup, const BurnRules& rules) : Machine(std::move(setup)), rules(rules) {}

    bool FillIngredent() override;
    bool ServeFood() override;
    void TossFood() override;
    void BackToWorkingStatus() override;
    void OnSelect() override;
    std::vector<std::string_view> Clips() const override;

protected:
    enum class Stage { Empty, Cooking, Done, Burned, Restored };

    void OnStart() override;
    /// Shows the station at a stage that it has just reached.
    virtual void Show(Stage stage);
    /// Gives the finished food to whatever takes it: by default, the first free plate.
    virtual bool HandOn();
    /// One frame of a finished dish's wait.
    virtual void Wait();
    /// The dish that a burn is recorded under.
    virtual int DishId() const { return foodId; }
    virtual level::Bin& Bin() const;
    /// What it does on every frame while it is not playing.
    virtual void Rest();
    /// Back to `Standby`, once the dish has left.
    void Empty();

private:
    static constexpr double DOUBLE_TAP_SECONDS = 0.5;
    static constexpr float COOKING_CLIP_SECONDS = 8;

    void OnUpdate() final;
    /// Throws a burned dish away or hands a finished one on; false when it does neither.
    bool Act(bool isDoubleTap);
    void Finish();
    void Burn();
    void ShowTapArea(bool hasDish);

    const BurnRules rules;
    float burnTime = 0;
    double clickTimeStamp = 0;
};

/// One of a row of cookers that are all on show, with a lock on those that the player does not own yet.
class LockableSlot {
public:
    virtual ~LockableSlot() = default;

    void SetUnlocked(bool value);
    bool IsUnlocked() const { return isUnlock; }

private:
    bool isUnlock = false;
};

}  // namespace kitchen
