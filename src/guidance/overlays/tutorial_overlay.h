#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "guidance/overlays/overlay_view.h"

namespace guidance {

/// Where something is on the screen now; none while it is not there.
using Locator = std::function<std::optional<engine::Rect>()>;

/// Follows an object for as long as it is shown.
Locator Locate(engine::Ref<engine::Object> object);
/// A fixed world rectangle.
Locator Locate(engine::Rect world);

/// What one step of a tutorial shows.
struct Prompt {
    engine::Caption says;
    Locator target = {};            ///< the one thing to tap; without one, the bubble gets an OK button
    std::vector<Locator> lit = {};  ///< what else to cut out of the veil
    engine::Vec2 handOffset = {};
    const char* handClip = "click";
    const char* chefClip = "talk";
};

/// Dims the screen, cuts out and points at the one thing to tap, and has the chef say why. It swallows every other
/// tap. Overlays that come together take turns, and none can trap the player: whatever one holds (the game's clock,
/// the back key) is let go with it, and one whose target has left the screen gives up.
class TutorialOverlay : public ui::Panel {
public:
    /// On a canvas of its own.
    template <class T = TutorialOverlay, class... Args>
    static T& Create(std::string name, int layer, Args&&... arguments) {
        return ui::MakeCanvas(std::move(name), layer).Add<T>(std::forward<Args>(arguments)...);
    }
    /// Whether any overlay is up, or about to be.
    static bool IsAnyPending();

    /// Shows the prompt as soon as it is this overlay's turn, in place of the one before.
    void Show(Prompt next);
    /// Lets go of the game and the back key, and fades away.
    void Dismiss();
    /// For an overlay whose first prompt comes a moment after it is made: the sound comes now, and not again.
    void PopAtOnce();

    /// Game time stands still until `Thaw` or `Dismiss`.
    void Freeze();
    void Thaw();
    /// The back key is ignored until `AllowBackKey` or `Dismiss`.
    void BlockBackKey();
    void AllowBackKey();

    engine::Signal<> onTap;

protected:
    void OnCreate() override;
    /// The tap on the target, or on the OK button.
    virtual void OnClick() { onTap(); }
    /// Until it shows a prompt it swallows taps unseen, unless told otherwise.
    void LetTapsThrough() { GetObject().blocksTaps = false; }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    bool IsItsTurn() const;
    void Reveal();
    std::vector<engine::Rect> FollowPrompt();

    OverlayView view;
    std::optional<Prompt> prompt;
    double lastSeen = 0;  ///< the real time at which the target was last there
    bool isRevealed = false;
    bool holdsTime = false;
    bool holdsBackKey = false;
};

}  // namespace guidance
