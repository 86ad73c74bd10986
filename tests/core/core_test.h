#pragma once

#include "core/data/data_controller.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "engine/json.h"
#include "platform/preferences.h"
#include "platform/string_record.h"
#include "support/game_test.h"

namespace core {

/// A loaded game in which the screens that the core services open are blank, so that nothing else touches the save.
class CoreTest : public support::GameTest {
protected:
    using GameTest::GameTest;

    void SetUp() override {
        Enter();
        BlankScreens();
    }

    /// Launches a driver that was shut down, and leaves it where the Play button would be: with nothing loaded.
    void LaunchUnloaded() {
        driver.Launch();
        BlankScreens();
        engine::GetScenes().Load(scene::LOGIN);
        driver.Wait(0.3);
    }

    void Relaunch() {
        driver.Shutdown();
        LaunchUnloaded();
    }

    void WaitForScene(const char* name) {
        driver.WaitUntil([&] { return !SceneController::Instance().IsLoading() && driver.SceneName() == name; }, name);
    }

    std::string SavedText(const char* file = DataController::FILE_NAME) {
        return platform::DecodeStringRecord(driver.Files().OnDisk(file).value()).value();
    }
    GameData Saved(const char* file = DataController::FILE_NAME) {
        return engine::json::Parse<GameData>(SavedText(file)).value();
    }
    /// Whether the action makes the save be written.
    bool Saves(const engine::Action& action) {
        driver.Wait(0.2);
        const auto before = Data().GetGameData().SaveTime;
        action();
        driver.Wait(0.2);
        return Data().GetGameData().SaveTime != before;
    }

private:
    static void BlankScreens() {
        for (const char* name : {scene::LOGIN, scene::RE_LOGIN, scene::MAIN_MENU, scene::FIRST_TUTORIAL}) {
            engine::GetScenes().Register(name, [](engine::Scene&) {});
        }
    }
};

}  // namespace core
