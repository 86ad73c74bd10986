/*
 * Drives tweens and rigs frame by frame through the fixture's driver and checks where they leave
 * an object, what they draw and what they report. The fixture gives each test one object and a
 * tweener bound to it. A test sets up its animations, lets the driver wait, then reads the object,
 * the drawn pictures or the logged errors.
 */
#include "engine/engine.h"
#include "engine/rig.h"
#include "support/fixtures.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Animation : public support::EngineTest {
protected:
    Animation() : EngineTest({"engine"}) {}

    // Works only while everything drawn is a picture, as std::get throws on any other shape. The
    // names keep the order of drawing, which the tests compare.
    std::vector<std::string> DrawnPictures() {
        std::vector<std::string> names;
        for (const DrawCommand& command : World::Current().Draw().commands) {
            names.push_back(std::get<PictureShape>(command.shape).name);
        }
        return names;
    }

    Object& object = CreateObject("thing");
    // Must stay below object, which it binds to: members are initialised in order of declaration.
    Tweener tweens{object};
};

TEST_F(Animation, ChainedTweensStartFromWhereTheLastEnded) {
    int completed = 0;
    Time().scale = 0;
    // The second move begins 0.5 s in and covers 200 units in 1 s, so after 1 s y stands at 100.
    // With the scale at 0, only RealTime lets the chain advance.
    Tween chain = tweens.Move(object, {100, 0}, 0.5f)
                      .Then(tweens.Move(object, {100, 200}, 1).Eased(Ease::Linear))
                      .OnComplete([&] { ++completed; })
                      .RealTime();
    driver.Wait(1);
    EXPECT_EQ(object.position.x, 100);
    EXPECT_NEAR(object.position.y, 100, 5);
    chain.Complete();
    // One more second would show a completion that ran twice.
    driver.Wait(1);
    EXPECT_EQ(object.position, (Vec2{100, 200}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Animation, KillingEitherEndStopsAChain) {
    for (const bool killHead : {true, false}) {
        Tween head = tweens.After(0.2f);
        // The tail's action fails the test if it runs; the wait of 1 s outlasts both delays of 0.2
        // s.
        Tween tail = head.Then(tweens.After(0.2f, [] { ADD_FAILURE(); }));
        (killHead ? head : tail).Kill();
        driver.Wait(1);
        EXPECT_FALSE(head.IsActive() || tail.IsActive());
    }
}

TEST_F(Animation, LoopsJumpsAndPathsEndOnTheirMarks) {
    // Four yoyo loops run 1, 2, 1, 2, 1, so an even count ends on the scale it began with.
    tweens.Scale(object, 2, 0.1f).Loops(4, Loop::Yoyo);
    tweens.Rotate(object, 720, 0.3f);
    // The jump is at its top, 80, halfway through its second; the path then ends at 1.5 s.
    tweens.Jump(object, {300, 0}, 80, 1, 1).Then(tweens.Path(object, {{0, 100}, {-50, 20}}, 0.5f));
    driver.Wait(0.5);
    EXPECT_NEAR(object.position.y, 80, 1);
    driver.Wait(2);
    EXPECT_EQ(object.scale, (Vec2{1, 1}));
    EXPECT_EQ(object.rotation, 720);
    EXPECT_LT(Distance(object.position, {-50, 20}), 0.01f);
}

TEST_F(Animation, ARealTimeTickAlwaysFindsAWholeSecondOnTheCalendarClock) {
    int ticks = 0;
    double stamp = driver.clock.UtcNow().SecondsSince2000();
    tweens
        .Every(1, 1,
               [&] {
                   const double now = driver.clock.UtcNow().SecondsSince2000();
                   // int() drops the fraction, so a tick that found only 0.999 s on the clock
                   // would add 0 and leave the sum short.
                   ticks += int(now - std::exchange(stamp, now));
               })
        .RealTime();
    driver.Wait(31);
    EXPECT_EQ(ticks, 30);
}

TEST_F(Animation, ARigPosesItsPartsAndReportsLoopsAndEvents) {
    Rig& rig = object.Add<Rig>("signal");
    std::vector<std::string> heard;
    // Both signals write to one list, so the order between an event and a completion is checked
    // too.
    for (auto* signal : {&rig.onEvent, &rig.onComplete}) {
        signal->Connect(object, [&](const std::string& name) { heard.push_back(name); });
    }
    EXPECT_THAT(DrawnPictures(), ElementsAre("red/arm", "post"));

    rig.SetSkin("green");
    rig.SetVariable("lamp", "lit");
    rig.Play("raise", true);
    rig.Play("shift", false, 1);
    driver.Wait(2.5);
    EXPECT_THAT(heard, ElementsAre("shift", "up", "raise", "up", "raise"));
    EXPECT_THAT(DrawnPictures(), ElementsAre("green/arm", "post", "lit"));

    rig.Play("raise", false);
    driver.Wait(2);
    EXPECT_LT(Distance(rig.PartPosition("lamp"), {30, 150}), 0.01f) << "both tracks hold their last pose";
}

TEST_F(Animation, BadRigsAreReportedAndHarmless) {
    object.Add<Rig>("signal").Play("dance", true);
    object.Add<Rig>("tangled").Play("idle", true);
    driver.Step();
    // The tangled rig gives two errors: one for its parts, then one from the call to Play.
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(testing::HasSubstr("no clip \"dance\""), testing::HasSubstr("ancestor"),
                                                 testing::HasSubstr("no clip \"idle\"")));
}

}  // namespace
