// Each way of paying the player, killed at every change that reaches the disk in turn, and started again: whatever
// the instant, the reward is paid exactly once and nothing else is lost.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/string_tools.h"
#include "playtest/payments.h"
#include "playtest/script.h"

namespace {

namespace fs = std::filesystem;
using playtest::Driver;
using playtest::Tally;

class Kill : public testing::TestWithParam<playtest::Payment> {
protected:
    void SetUp() override {
        Driver driver(Options(setUpFolder.Path()));
        Play(driver, GetParam().setUp);
        driver.Shutdown();
    }

    playtest::Options Options(const fs::path& folder) const {
        playtest::Options options{.dataDir = folder, .fixtures = GetParam().fixtures};
        if (GetParam().now) options.now = GetParam().now;
        return options;
    }

    static void Play(Driver& driver, std::string_view script) { playtest::RunScript(driver, script, GetParam().name); }

    static Tally Count(Driver& driver) { return playtest::Count(driver, GetParam()); }

    struct Found {
        Tally tally;
        bool hasHappened;  ///< whether the payment had come about by the kill
        bool isInWindow;   ///< whether the kill left it in its window
    };

    /// Pays with a kill at that change of the disk (none: after the whole payment), starts again and collects.
    Found PayKilledAt(std::optional<int> step, int* steps = nullptr, std::string_view pay = GetParam().pay,
                      std::string_view collect = GetParam().collect) {
        playtest::TemporaryFolder folder;
        fs::copy(setUpFolder.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Driver driver(Options(folder.Path()));
        const int start = driver.Files().steps;
        if (step) driver.Files().crashAt = start + *step;
        for (const std::string& line : engine::Split(pay, '\n')) {
            if (driver.Files().frozen) break;  // the process is dead
            try {
                playtest::RunScript(driver, line, GetParam().name, [&](const std::string& error) {
                    if (!driver.Files().frozen) throw playtest::Failure(error);
                });
            } catch (const playtest::Failure&) {
                if (!driver.Files().frozen) throw;
            }
        }
        if (steps) *steps = driver.Files().steps - start;
        driver.Kill();
        // The start has finished what the kill cut short, and has not yet loaded the save.
        const bool hasHappened = !GetParam().hasHappened || GetParam().hasHappened(driver.Files());
        const bool isInWindow = GetParam().isInWindow && GetParam().isInWindow(driver.Files());
        Play(driver, collect);
        return {Count(driver), hasHappened, isInWindow};
    }

    playtest::TemporaryFolder setUpFolder;
};

TEST_P(Kill, AtAnyInstantPaysOnceAndLosesNothing) {
    int steps = 0;
    const auto [paid, hasHappened, isInWindow] = PayKilledAt(std::nullopt, &steps);
    ASSERT_TRUE(hasHappened);
    ASSERT_FALSE(isInWindow);
    ASSERT_GT(steps, 0) << "the payment wrote nothing";
    // Collecting alone takes what was always there to take, so then the two are alike.
    const Tally unmade = PayKilledAt(std::nullopt, nullptr, "tap play").tally;
    if (GetParam().hasHappened) {
        ASSERT_NE(paid, unmade);
    }
    // What a kill in the payment's window leaves the player: what they owned before it.
    std::optional<Tally> before;
    if (GetParam().isInWindow) before = PayKilledAt(std::nullopt, nullptr, "tap play", "tap play\nhome").tally;
    int unmadeKills = 0, windowKills = 0;
    for (int step = 1; step <= steps; ++step) {
        const Found found = PayKilledAt(step);
        if (found.isInWindow && found.tally == before) {
            ++windowKills;
            continue;
        }
        EXPECT_EQ(found.tally, found.hasHappened ? paid : unmade)
            << "after a kill at change " << step << " of " << steps << (found.hasHappened ? ", paid" : ", unpaid");
        unmadeKills += !found.hasHappened;
    }
    if (GetParam().hasHappened) {
        EXPECT_LT(unmadeKills, steps) << "no kill came after the payment";
    }
    if (GetParam().window) {
        RecordProperty("kills_in_window", windowKills);
        std::cout << windowKills << " of " << steps << " kills in the window " << GetParam().window << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Payments, Kill, testing::ValuesIn(playtest::PAYMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
