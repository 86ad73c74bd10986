#pragma once

#include "playtest/progress.h"
#include "support/fixtures.h"

namespace support {

/// The whole game with its configuration and a new player's save loaded, standing in an empty scene. Build what is
/// to be tested with `engine::CreateObject`, or go somewhere with `Play("scene MainMenu")`; `Play("progress 2_5")`,
/// "set" and "pref" set the player up.
class GameTest : public AppTest {
protected:
    static constexpr const char* EMPTY_SCENE = "Empty";

    explicit GameTest(playtest::Options options = {}) : AppTest(std::move(options)) {}

    void SetUp() override { Enter(); }
    /// Does the same again after the driver's `Restart`, `Kill` or `Launch`.
    void Enter();
    /// Publishes a remote value and loads everything again.
    void SetRemote(const std::string& key, std::string value);
};

}  // namespace support
