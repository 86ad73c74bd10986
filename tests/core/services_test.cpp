/*
 * Exercises the shared services of the core layer in a running game: the message bus, timers, the
 * panel stack, scene changes, sound, props and interface effects. The cases reach the services
 * through their singletons or through components they add, then let the fixture's driver step
 * frames and check the outcome. Scripted lines passed to Play mix input with expectations. Some
 * cases freeze the game's time scale or the panel stack and check what still moves.
 */
#include "core/audio_controller.h"
#include "core/data/level_data_controller.h"
#include "core/effects/hud_parts.h"
#include "core/effects/prop_factory.h"
#include "core/effects/ui_effects.h"
#include "core/live/event_icon.h"
#include "core/loading_scene_controller.h"
#include "core/message_manager.h"
#include "core/notices.h"
#include "core/timer.h"
#include "core/ui_controller.h"
#include "core_test.h"
#include "engine/rig.h"
#include "ui/kit.h"

namespace core {
namespace {

using Services = CoreTest;
using engine::CreateObject;
using engine::Ref;

// Turns a closure into a subscriber; the message itself is dropped, so a case sees that a delivery
// came and in what order.
struct Subscriber : IMessageHandle {
    explicit Subscriber(engine::Action react) : react(std::move(react)) {}
    void Handle(const Message&) override { react(); }
    engine::Action react;
};

Ref<NoticePanel> OpenPanel() {
    return InternetWaringPanel::Spawn();
}

// Delivery goes from the newest subscriber to the oldest. In the first send inviter adds c,
// destroys gone and subscribes late, once adds b and leaves, and first adds a, giving "cba". The
// newcomer is heard from the second send on, giving "dca".
TEST_F(Services, BusDeliversLastToFirstWhileSubscribersComeAndGo) {
    constexpr auto TYPE = CookingMessageType::OnCombo3;
    auto& bus = MessageManager::Instance();
    std::string order;
    Subscriber late([&] { order += 'd'; });
    Subscriber first([&] { order += 'a'; });
    // Held by pointer so that it can be destroyed in the middle of a delivery without
    // unsubscribing; an x in the result would mean that the bus still called it.
    auto gone = std::make_unique<Subscriber>([&] { order += 'x'; });
    Subscriber once([&] {
        order += 'b';
        bus.RemoveSubcriber(TYPE, once);
    });
    Subscriber inviter([&] {
        order += 'c';
        gone.reset();
        bus.AddSubcriber(TYPE, late);
    });
    // Adding first a second time must neither deliver twice nor move it to the newest place.
    for (Subscriber* each : {&first, gone.get(), &once, &inviter, &first}) bus.AddSubcriber(TYPE, *each);

    bus.SendMessage({TYPE});
    bus.SendMessage({TYPE});
    EXPECT_EQ(order, "cbadca");
}

TEST_F(Services, LaterCopyNeverTakesOver) {
    auto* const bus = &MessageManager::Instance();
    const Ref copy(CreateObject("bus").Add<MessageManager>());
    const Ref inert(CreateObject("data").Add<DataController>());
    // One frame is enough for the second bus to be gone, which its Ref shows by turning false. The
    // second DataController stays as an object, yet Data() still answers with loaded data.
    driver.Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(inert);
    EXPECT_EQ(&MessageManager::Instance(), bus);
    EXPECT_TRUE(Data().IsLoaded());
}

TEST_F(Services, TimerRunsInGameTimeAndEndsWithItsOwner) {
    auto& owner = CreateObject("owner").Add<engine::Component>();
    int runs = 0;
    Timer::Schedule(owner, 0, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    Timer::Schedule(owner, 0.2f, [&] { ++runs; });
    Timer::Schedule(owner, 1, [&] { ++runs; });
    engine::Time().scale = 0;
    driver.Wait(1);
    EXPECT_EQ(runs, 1);
    engine::Time().scale = 1;
    // 0.3 s of game time passes the 0.2 s timer but not the 1 s one. Deactivating the owner then
    // has to drop the remaining timer, so 2 s more leave the count at 2.
    driver.Wait(0.3);
    owner.GetObject().SetActive(false);
    driver.Wait(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(Services, PanelHoldsOneEntryAndRemovesOnlyItsOwn) {
    auto& stack = UIController::Instance();
    const auto lower = OpenPanel(), upper = OpenPanel();
    upper->Open();
    EXPECT_EQ(stack.StackLenght(), 2);
    // A panel below the top takes out its own entry rather than the top one. The second Close
    // reports false because nothing is left to close.
    EXPECT_TRUE(lower->Close());
    EXPECT_FALSE(lower->Close());
    EXPECT_EQ(stack.GetCurrentUi(), upper.Get());

    int quits = 0;
    // The first press closes upper; the second finds the stack empty, which is when the callback
    // runs.
    for (int press = 0; press < 2; ++press) stack.Back([&] { ++quits; });
    EXPECT_TRUE(upper->IsClosing());
    EXPECT_EQ(quits, 1);
}

TEST_F(Services, FrozenStackIgnoresTheBackKeyAndKeepsNoDeadPanel) {
    auto& stack = UIController::Instance();
    const auto destroyed = OpenPanel(), closed = OpenPanel();
    stack.CanBack = false;
    // Opened while the stack is frozen, so it gets no entry; with the back press ignored too, the
    // depth stays at 2.
    OpenPanel();
    stack.Back({});
    EXPECT_EQ(stack.StackLenght(), 2);
    closed->Close();
    destroyed->GetObject().Destroy();
    stack.CanBack = true;
    EXPECT_EQ(stack.GetCurrentUi(), nullptr);
}

TEST_F(Services, SceneChangeRunsItsBarToTheEndInAFrozenGame) {
    const Ref oldObject(CreateObject("old"));
    engine::Time().scale = 0;
    SceneController::Instance().LoadScene(scene::MAIN_MENU, false);
    std::vector<int> percents;
    // Waiting is counted in driver frames, since game time stands still here; the limit turns a
    // change that hangs into a failure instead of an endless loop.
    for (double waited = 0; SceneController::Instance().IsLoading(); waited += playtest::Driver::FRAME) {
        ASSERT_LT(waited, playtest::Driver::PATIENCE) << "the scene change does not end";
        driver.Step();
        const auto* loading = engine::Find<LoadingSceneController>();
        if (!loading) continue;
        EXPECT_THAT(driver.Tappable(), testing::IsEmpty());
        EXPECT_FALSE(oldObject && engine::GetScenes().IsLoaded(scene::MAIN_MENU));
        const int percent = int(std::lround(loading->Progress() * 100));
        if (percents.empty() || percents.back() != percent) percents.push_back(percent);
    }
    EXPECT_THAT(percents, testing::ElementsAre(0, 50, 82, 88, 94, 100));
    EXPECT_EQ(driver.SceneName(), scene::MAIN_MENU);
}

TEST_F(Services, OverlappingSceneChangesLoadEachSceneOnce) {
    // Creates its object in OnStart rather than in the scene's builder, to check that something
    // made that late is still there once the change has ended.
    struct LateBuilder : engine::Component {
        void OnStart() override { CreateObject("made_at_start"); }
    };
    int builds = 0;
    engine::GetScenes().Register("Counted", [&](engine::Scene& scene) {
        ++builds;
        scene.AddRoot("root").Add<LateBuilder>();
    });
    auto& scenes = SceneController::Instance();
    scenes.LoadScene(scene::MAIN_MENU, false);
    driver.Step(2);
    scenes.LoadScene("Counted", false);
    scenes.LoadScene("Counted", false);
    WaitForScene("Counted");
    EXPECT_EQ(builds, 1);
    EXPECT_NE(engine::FindObject("made_at_start"), nullptr);
    EXPECT_FALSE(engine::GetScenes().IsLoaded(scene::MAIN_MENU));
}

TEST_F(Services, SoundSwitchesActAtOnceAndSurviveARelaunch) {
    AudioController::Instance().PlayMusic("menu");
    AudioController::Instance().SetMusic(false);
    Play("expect music none");
    Relaunch();

    auto& audio = AudioController::Instance();
    audio.PlayMusic("kitchen");
    PlaySfx("coin");
    Play("expect music none\nexpect sound coin");
    // The track asked for while music was off starts with the switch; no second PlayMusic is
    // needed.
    audio.SetMusic(true);
    audio.SetSFX(false);
    ui::PlaySound("coin");
    Play("expect music kitchen\nexpect not sound coin");

    audio.Vibrate();
    audio.SetVibration(false);
    audio.Vibrate();
    EXPECT_EQ(driver.device.vibrations, 1);
}

TEST_F(Services, PropsArriveOnceAtAnyFrameRateAndAreReused) {
    auto& factory = CreateObject("props").Add<PropFactory>();
    engine::Object& counter = CreateObject("counter").At(700, 480);
    int arrivals = 0;
    // A step of 0.3 s may jump past the arrival point but must still call back once. Two callbacks
    // at three frame lengths make 6; the heart has no target, and its 100 would stand out if its
    // callback ran.
    for (const double frame : {1 / 60.0, 0.13, 0.3}) {
        factory.SpawnCoin(5, {-600, 0}, counter, [&] { ++arrivals; });
        factory.SpawnDishPropEvent2Day(TypeEvent2Day::OrangeHarvest, 1, {-600, 0}, counter, [&] { ++arrivals; });
        factory.SpawnHeart(1, {}, nullptr, [&] { arrivals += 100; });
        for (double time = 0; time < 3; time += frame) driver.Game().Step(frame);
    }
    EXPECT_EQ(arrivals, 6);
    // Nine spawns leave three objects, so the later rounds reuse those of the first.
    EXPECT_EQ(factory.GetObject().Children().size(), 3u);
    EXPECT_FALSE(driver.IsVisible("prop"));

    LevelDataController::Instance().AddItem(ItemType::Double_Coin);
    factory.SpawnCoin(5, {}, counter);
    EXPECT_EQ(driver.Named("prop").at(0)->Get<engine::Image>()->picture, "items/110000");
}

TEST_F(Services, InterfaceEffectsMoveAsDesigned) {
    engine::Object& canvas = ui::MakeCanvas("Canvas", engine::layer::HUD);
    canvas.Add<CanvasDynamicAdjust>();
    engine::Text& label = ui::Label(canvas, "Hello", {0, 100}, {400, 80});
    label.GetObject().Add<SpineTextWave>();
    label.GetObject().Add<TextMeshProAnimator>();
    label.GetObject().Add<Rotate>();
    auto& slider = label.GetObject().Add<AnimHideUI>(engine::Vec2{0, 900});
    slider.SetMoveToTaget();
    EventIcon::Spawn(canvas, {}, 37, TypeEvent2Day::CollectPuzzle);
    driver.Step(15);
    EXPECT_NEAR(canvas.Get<engine::Canvas>()->Match(), 0.571, 0.001);
    EXPECT_NEAR(label.GetObject().pose.position.y, 4.025, 0.01);
    EXPECT_NEAR(label.GetObject().rotation, 25, 0.01);
    EXPECT_NEAR(label.glyphOffsets.at(4), 5 * std::sin(engine::Time().game * 2 + 4), 0.01);
    EXPECT_NEAR(label.GetObject().position.y, 900, 1);

    slider.SetMoveBackOrigin();
    Play("wait 2\nexpect label 37");
    EXPECT_EQ(label.GetObject().position.y, 100);
}

TEST_F(Services, PlaneGoesThroughItsPhasesOnlyWhileInView) {
    engine::Object& object = CreateObject("plane");
    const auto& rig = object.Add<engine::Rig>("menu/plane");
    auto& plane = object.Add<AirPlaneAnimationController>();
    plane.OnScrollValueChange({0.6f, 0});
    // Longer than the 5 s that the first phase takes in view, so the clip would have started if
    // time out of view counted.
    driver.Wait(6);
    EXPECT_NE(rig.Playing(), "on");

    plane.OnScrollValueChange({0.7f, 0});
    for (const auto& [seconds, clip] : {std::pair{5, "on"}, {12, "off"}, {7, "idle"}}) {
        // Brackets the change from 0.1 s before to 0.05 s after: for the 5 s phase, at 4.9 s and
        // at 5.05 s.
        driver.Wait(seconds - 0.1);
        EXPECT_NE(rig.Playing(), clip);
        driver.Wait(0.15);
        EXPECT_EQ(rig.Playing(), clip);
    }
}

}  // namespace
}  // namespace core
