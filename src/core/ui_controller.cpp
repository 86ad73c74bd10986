/*
 * Keeps the open panels in order, the top one last, and ties the home screen's display to whether
 * there are any. Panels add and remove their own entries, and the back key only asks the top panel
 * to hide. Destroyed panels are dropped before the stack is read, so they neither count nor
 * receive the key.
 */
#include "core/ui_controller.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/home_screen.h"
#include "core/notices.h"

namespace core {
namespace {

/// Up to this many of the home screen's greeting popups follow one another with the display kept away.
constexpr int GREETING_POPUPS = 2;

}  // namespace

void UIController::PushUitoStack(UIView& uiView) {
    DropDeadEntries();
    if (!CanBack || std::ranges::count(uiStack, engine::Ref(uiView)) > 0) return;
    uiStack.push_back(uiView);
    if (auto* home = engine::Find<HomeScreen>(); home && uiStack.size() == 1) home->SetHideUI();
}

void UIController::PopUiOutStack(UIView& uiView) {
    // A panel without an entry stops here, so closing it can't bring the display back.
    if (std::erase(uiStack, engine::Ref(uiView)) == 0) return;
    DropDeadEntries();
    auto* home = engine::Find<HomeScreen>();
    if (!home || !CanBack || !uiStack.empty()) return;
    // Unless a level has been passed, a count of 2 keeps the display away and 3 brings it back.
    if (LevelDataController::Instance().lastestPassedLevel || Data().countShowPopupMainHome > GREETING_POPUPS) {
        home->SetShowUI();
    }
}

void UIController::ClearStack() {
    uiStack.clear();
    IsShowSandwichBtn = false;
}

int UIController::StackLenght() {
    DropDeadEntries();
    return int(uiStack.size());
}

UIView* UIController::GetCurrentUi() {
    DropDeadEntries();
    return uiStack.empty() ? nullptr : uiStack.back().Get();
}

void UIController::Back(const engine::Action& whenEmpty) {
    if (!CanBack) return;
    if (UIView* top = GetCurrentUi()) {
        // The entry stays until the panel closes itself; one that ignores the call remains on top.
        top->OnHide();
    } else if (whenEmpty) {
        whenEmpty();
    }
}

void UIController::SpawnInternetWarning() {
    InternetWaringPanel::Spawn();
}

void UIController::SetInternetCheck(bool shown) {
    if (shown && !internetCheck) internetCheck = SpawnBusyOverlay("internet_check");
    engine::SetActive(internetCheck, shown);
}

void UIController::DropDeadEntries() {
    // A doomed object still has a valid reference until it is really destroyed, hence both checks.
    std::erase_if(uiStack, [](const auto& view) { return !view || view->GetObject().IsDoomed(); });
}

}  // namespace core
