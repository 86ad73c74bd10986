/*
 * Checks when a component's handlers, sequences, tweens and delayed calls run, and what ends them.
 * A probe writes a word to the journal for each thing that happens to it; a test clears the
 * journal, acts, steps the driver and compares the words in order. The journal belongs to the
 * fixture and not to the probe, so it can still be read after the probe is destroyed.
 */
#include "engine/engine.h"
#include "support/fixtures.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes down each handler as it runs, and does whatever a test hangs on it.
class Probe : public Component, public Single<Probe> {
public:
    // Kept by reference: the journal must outlive the probe, which writes to it even while it is
    // being destroyed.
    explicit Probe(Journal& journal) : journal(journal) {}

    Sequence Count(Wait wait) {
        for (const std::string word : {"one", "two"}) {
            journal.push_back(word);
            // Runs between two waits, while the sequence itself is executing, so an action that
            // destroys or deactivates the owner strikes a running sequence. A "two" in the journal
            // then shows that it went on regardless.
            if (inSequence) inSequence();
            co_await wait;
        }
    }

    Sequence Outer() {
        Sequence inner = Count(NextFrame());
        co_await inner;
        // Already true when it is reached, as Count has written its words, so it checks that a met
        // condition costs no extra frame.
        co_await Until([this] { return !journal.empty(); });
        journal.push_back("after");
    }

    Action inUpdate, inSequence;

private:
    void OnCreate() override { journal.push_back("create"); }
    void OnEnable() override { journal.push_back("enable"); }
    void OnStart() override { journal.push_back("start"); }
    void OnUpdate() override {
        if (inUpdate) inUpdate();
    }
    void OnDisable() override { journal.push_back("disable"); }
    void OnDestroy() override { journal.push_back("destroy"); }
    void OnAppPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
    void OnAppQuit() override { journal.push_back("quit"); }

    Journal& journal;
};

class Lifetime : public support::EngineTest {
protected:
    Probe& StartedProbe() {
        Probe& probe = CreateObject("probe").Sized({200, 200}).Add<Probe>(journal);
        // This step lets OnStart run; the journal is cleared after it, so a test sees only what
        // its own actions cause.
        driver.Step();
        journal.clear();
        return probe;
    }

    Journal journal;
};

TEST_F(Lifetime, HandlersRunInOrderAndStartWaitsForActivation) {
    Object& parent = CreateObject("parent");
    parent.AddChild("child").Add<Probe>(journal);
    // Comes before the first step, so the child is created and enabled but not yet started. Start
    // has to wait for the next activation.
    parent.SetActive(false);
    driver.Step(3);
    EXPECT_THAT(journal, ElementsAre("create", "enable", "disable"));
    EXPECT_EQ(Find<Probe>(), nullptr);
    EXPECT_NE(Find<Probe>(Search::IncludeInactive), nullptr);

    journal.clear();
    parent.SetActive(true);
    driver.Step();
    // Four calls but two changes: repeating the present state reports nothing, so the journal gets
    // one "pause" and one "resume".
    for (const bool paused : {false, true, true, false}) World::Current().SetPaused(paused);
    driver.Shutdown();
    EXPECT_THAT(journal, ElementsAre("enable", "start", "pause", "resume", "quit", "disable", "destroy"));
}

TEST_F(Lifetime, AnObjectMayDestroyItselfFromAnywhere) {
    // Each entry arranges for end to be called from a different part of the frame. The 5 s tween
    // calls it on every update, so a tween that outlived its owner would use a dead handle in the
    // next step.
    const std::map<std::string, std::function<void(Probe&, Action)>> places{
        {"update", [](Probe& probe, Action end) { probe.inUpdate = end; }},
        {"tween", [](Probe& probe, Action end) { probe.Tweens().Value(0, 1, 5, [end](float) { end(); }); }},
        {"delayed call", [](Probe& probe, Action end) { probe.After(0, end); }},
        {"sequence",
         [](Probe& probe, Action end) {
             probe.Start(probe.Count(NextFrame()));
             probe.inSequence = end;
         }},
        {"tap",
         [this](Probe& probe, Action end) {
             probe.GetObject().Add<Selectable>().onSelect.Connect(probe, end);
             driver.Tap("probe");
         }},
    };
    for (const auto& [place, arrange] : places) {
        SCOPED_TRACE(place);
        // A handle and not a reference, because the probe is gone by the time it is checked after
        // the steps.
        const Ref<Probe> probe = StartedProbe();
        arrange(*probe, [probe] {
            probe->GetObject().Destroy();
            // The second call must do nothing: "destroy" is counted once below.
            probe->GetObject().Destroy();
            EXPECT_EQ(Find<Probe>(), nullptr);
            EXPECT_TRUE(probe) << "handles last until the end of the frame";
        });
        driver.Step(3);
        EXPECT_FALSE(probe);
        EXPECT_EQ(std::ranges::count(journal, "destroy"), 1);
    }
}

TEST_F(Lifetime, SequencesWaitOnTheClockTheyName) {
    Probe& probe = StartedProbe();
    Time().scale = 0;
    // With the scale at 0, each of these waits must still end within one step: no time at all, a
    // count of frames, and real time.
    for (const Wait wait : {Seconds(0), Frames(1), RealSeconds(0.01)}) {
        journal.clear();
        probe.Start(probe.Count(wait));
        // Start runs the sequence up to its first wait at once, before any step.
        EXPECT_THAT(journal, ElementsAre("one"));
        driver.Step();
        EXPECT_THAT(journal, ElementsAre("one", "two"));
    }

    journal.clear();
    // The second spent at scale 0 counts for nothing. After that five steps fall short of 0.1 s
    // and the sixth reaches it, as with frames of 1/60 s: 5/60 is 0.083 and 6/60 is 0.1.
    probe.Start(probe.Count(Seconds(0.1f)));
    driver.Wait(1);
    Time().scale = 1;
    driver.Step(5);
    EXPECT_THAT(journal, ElementsAre("one"));
    driver.Step();
    EXPECT_THAT(journal, ElementsAre("one", "two"));
}

TEST_F(Lifetime, NestedSequencesFinishTogetherAndEndWithDeactivation) {
    Probe& probe = StartedProbe();
    const SequenceHandle whole = probe.Start(probe.Outer());
    // The first step brings "two"; the second ends the inner sequence, and the outer one writes
    // "after" and finishes in that same frame.
    driver.Step(2);
    EXPECT_THAT(journal, ElementsAre("one", "two", "after"));
    EXPECT_FALSE(whole.IsRunning());

    journal.clear();
    probe.After(0.5f, [this] { journal.push_back("delayed"); });
    probe.inSequence = [&probe] { probe.GetObject().SetActive(false); };
    probe.Start(probe.Outer());
    driver.Wait(1);
    // Deactivation during "one" ends the inner sequence and the outer one that awaits it, but the
    // delayed call still comes at 0.5 s.
    EXPECT_THAT(journal, ElementsAre("one", "disable", "delayed"));
}

TEST_F(Lifetime, UnloadingASceneEndsItsWaitsAndSparesWhatIsKept) {
    Ref<Probe> lost, kept;
    GetScenes().Register("Empty", [](Scene&) {});
    GetScenes().Register("Busy", [&](Scene&) {
        lost = CreateObject("lost").Add<Probe>(journal);
        kept = CreateObject("kept").Add<Probe>(journal);
        KeepAcrossScenes(kept->GetObject());
        lost->Start(lost->Count(Seconds(1)));
        lost->After(1, [] { ADD_FAILURE() << "outlived its owner"; });
        // Owned by the probe that stays but aimed at the one that goes: losing its target must end
        // it without completing.
        kept->Tweens().Move(lost->GetObject(), {100, 0}, 1).OnComplete([] { ADD_FAILURE() << "outlived its target"; });
    });
    const auto load = GetScenes().LoadAdditive("Busy");
    EXPECT_FALSE(load->isDone);
    driver.Step();
    ASSERT_TRUE(load->isDone);
    // Two probes are alive here and the first one made is the instance; once it is unloaded, the
    // other takes its place.
    EXPECT_EQ(Probe::TryInstance(), lost.Get());

    GetScenes().Load("Empty");
    driver.Wait(2);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Probe::TryInstance(), kept.Get());
    EXPECT_THAT(journal, testing::Not(testing::Contains("two")));
}

TEST_F(Lifetime, UsingADeadHandleIsLoggedAndTheFrameGoesOn) {
    const Ref<Object> gone = CreateObject("gone");
    gone->Destroy();
    // Also steps a frame, after which the handle to the destroyed object is dead.
    Probe& probe = StartedProbe();
    // Using the dead handle ends this call with one logged error that names the type; the call
    // queued behind it must still run in the same step.
    probe.After(0, [gone] { gone->SetActive(true); });
    probe.After(0, [this] { journal.push_back("next"); });
    driver.Step();
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(testing::HasSubstr("engine::Object")));
    EXPECT_THAT(journal, ElementsAre("next"));
}

TEST_F(Lifetime, ASecondAppInTheSameProcessStartsClean) {
    Probe& probe = StartedProbe();
    // Leaves a waiting sequence, a live instance and a stopped clock behind, none of which may
    // reach the next app. Unlike Shutdown, Kill gives no "quit".
    probe.Start(probe.Count(Seconds(1)));
    Time().scale = 0;
    driver.Kill();
    EXPECT_THAT(journal, testing::Not(testing::Contains("quit")));
    EXPECT_EQ(Probe::TryInstance(), nullptr);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_LT(Time().real, 0.1);
}

}  // namespace
