#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/script.h"

namespace support {

/// A test of the whole game, just launched on a fresh install. It fails if the game logs an error that the test has
/// not announced with `driver.AllowError`.
class AppTest : public testing::Test {
protected:
    explicit AppTest(playtest::Options options = {}) : driver(std::move(options)) {}

    void TearDown() override;

    /// Plays script commands, one to a line.
    void Play(std::string_view script) { playtest::RunScript(driver, script); }

    playtest::Driver driver;
};

/// The engine, the assets and a make-believe device, with no game in them.
class EngineTest : public AppTest {
protected:
    explicit EngineTest(std::vector<std::string> fixtures = {})
        : AppTest({.fixtures = std::move(fixtures), .start = app::App::Start::EngineOnly}) {}
};

}  // namespace support
