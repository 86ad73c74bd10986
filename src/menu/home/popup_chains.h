#pragma once

#include <set>
#include <string>

#include "engine/component.h"

namespace menu {

class MainMenuController;

/// Shows one popup at a time and picks the next when it closes. One chain follows a won level; the other greets a
/// player who arrives without one, at most twice in a run. Both end by opening a level list. Their steps are in
/// popup_steps.cpp.
class PopupChains : public engine::Component {
public:
    explicit PopupChains(MainMenuController& home) : home(home) {}

    void DisplayMenuPanel();
    /// Runs the session chain with the HUD out of its way, unless it has had its turns; says whether it ran.
    bool TrySessionChain();
    void SetDisplayMenuSession();
    /// Ends the session's popups on a level list.
    void FinishSession();

    bool CanShowPopup(const std::string& name) const { return !listShowPopups.contains(name); }
    void AddPopupSessionShowed(const std::string& name) { listShowPopups.insert(name); }

private:
    engine::Sequence IEDisplayMenuPanel();
    engine::Sequence DisPlayMenuSessionSecond();
    void BeginRun();
    bool MayOpenLevelList() const;

    MainMenuController& home;
    std::set<std::string> listShowPopups;
    bool canShowLevel = true;
};

/// No more session popups until the app restarts.
void EndSessionPopups();

}  // namespace menu
