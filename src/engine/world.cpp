/*
 * Drives the frames and the lifetimes of objects and components. `Step` sets the clocks, then runs
 * scene changes, input, updates, sequences and tweens in a fixed order, with queued starts in
 * between and destruction last. `Register` enters a component in the lists that updates, pause,
 * quit and type searches share. Those lists hold plain pointers, so `FlushDestruction` has to take
 * a component out of them before it frees it. One world exists at a time, and `Current` reaches
 * it.
 */
#include "engine/world.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <stdexcept>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/runs.h"
#include "engine/scenes.h"
#include "engine/traversal.h"

namespace engine {
namespace {

constexpr double FIXED_STEP = 0.02;

World* current = nullptr;

/// Visits by index, since the visit may add to the list.
template <class Visit>
void ForEach(const std::vector<Component*>& components, Visit visit) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The try stands inside the loop, so a component that throws loses only its own visit and
        // the rest still get theirs.
        try {
            visit(*components[i]);
        } catch (const std::exception& failure) {
            log::Error("{}: {}", components[i]->GetObject().Path(), failure.what());
        }
    }
}

}  // namespace

void ThrowMissing(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free` as the deleter. It gives null when it
    // fails, and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(fmt::format("A {} was needed, but there is none", name ? name.get() : type.name()));
}

void Contain(const Action& code) {
    try {
        code();
    } catch (const std::exception& failure) {
        log::Error("{}", failure.what());
    }
}

Vec2 ScreenMetrics::Size() const {
    // The width follows the window's shape within the limits: 1920x1080 gives 1920, while
    // 1000x1000 gives 1080, which is raised to 1440. The floor of one pixel avoids a division by
    // zero.
    return {std::clamp(HEIGHT * pixels.x / std::max(pixels.y, 1.f), MIN_WIDTH, MAX_WIDTH), HEIGHT};
}

float ScreenMetrics::PixelsPerUnit() const {
    // The smaller ratio wins, so that the whole canvas fits: at 1000x1000 it is 1000/1440, about
    // 0.69, not 1000/1080. The lower bound keeps `ToCanvas` from dividing by zero when the window
    // has no size.
    return std::max(std::min(pixels.x / Size().x, pixels.y / HEIGHT), 1e-3f);
}

Vec2 ScreenMetrics::ToCanvas(Vec2 pixel) const {
    // Moves the origin to the window's centre and turns y upwards: at 1920x1080, pixel (0, 0)
    // becomes (-960, 540).
    return (pixel - pixels / 2) * Vec2{1, -1} / PixelsPerUnit();
}

World::World() : scenes(std::make_unique<Scenes>()), input(std::make_unique<Input>()) {
    assert(!current && "one world at a time");
    // Set after `scenes` and `input` are built, so their constructors can't call `Current()` yet.
    current = this;
}

World::~World() {
    // `current` is cleared only afterwards, because handlers that run during the destruction may
    // still reach the world through it.
    DestroyAll();
    current = nullptr;
}

World& World::Current() {
    assert(current);
    return *current;
}

void World::Step(double realSeconds) {
    ++time.frame;
    time.real += realSeconds;
    time.game += realSeconds * time.scale;
    time.realDelta = float(realSeconds);
    time.delta = float(realSeconds * time.scale);

    // Starts follow every phase, so that nothing is updated or drawn unstarted.
    scenes->CarryOutRequests();
    RunStarts();
    input->Deliver();
    RunStarts();
    RunUpdates();
    RunStarts();
    SequenceRun::ResumeAllDue();
    RunStarts();
    TweenRun::AdvanceAll();
    RunStarts();
    // Comes last, when no phase of this frame is still walking the component lists that it
    // shrinks.
    FlushDestruction();
}

void World::RunStarts() {
    while (!starting.empty()) {
        // The queue is emptied before the handlers run. What they queue lands in the new list, and
        // the outer loop starts it within the same call.
        for (const Ref<Component>& component : std::exchange(starting, {})) {
            if (!component) continue;
            component->startQueued = false;
            if (!component->running || !IsSearchable(*component, false)) continue;
            // Set before the handler, so a component whose `OnStart` throws still counts as
            // started and goes on to get updates.
            component->started = true;
            Contain([&component] { component->OnStart(); });
        }
    }
}

void World::RunUpdates() {
    // Game time is spent in whole steps and the rest is carried over: a delta of 0.05 runs two
    // steps and leaves about 0.01 for the next frame. At scale 0 nothing is added.
    for (fixedBacklog += time.delta; fixedBacklog >= FIXED_STEP; fixedBacklog -= FIXED_STEP) {
        ForEach(fixedUpdating, [](Component& each) {
            if (each.running && each.started) each.OnFixedUpdate();
        });
        std::erase_if(fixedUpdating, [](const Component* each) { return !each->fixedUpdates; });
    }
    ForEach(updating, [](Component& each) {
        if (each.running && each.started) each.OnUpdate();
    });
    // `Register` puts every component in this list; those without the flag leave here. Erasing
    // waits until the walk is over, since it shifts the indexes.
    std::erase_if(updating, [](const Component* each) { return !each->updates; });
}

DrawList World::Draw() {
    DrawList list{.canvasSize = screen.Size()};
    VisitVisible([&list](const Object& object, const Placement& place) {
        if (place.alpha <= 0 || object.Components().empty()) return;
        const DrawCommand state{{}, place.transform, place.clip, place.alpha, place.greyed, place.layer, place.z};
        Painter painter(list, state);
        for (const auto& component : object.Components()) {
            if (component->running) Contain([&] { component->OnDraw(painter); });
        }
    });
    // Lower layers come first and, within a layer, higher z: z 5 precedes z 2. The sort is stable,
    // so commands equal in both keep the order in which they were visited.
    std::ranges::stable_sort(list.commands, {}, [](const DrawCommand& each) { return std::pair(each.layer, -each.z); });
    return list;
}

void World::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    if (paused) input->CancelPresses();
    ForEach(components, [paused](Component& each) {
        if (each.GetObject().IsActive()) each.OnAppPause(paused);
    });
}

void World::Quit() {
    // The flag is set before the handlers run, so a handler that calls `Quit` again returns at
    // once.
    if (std::exchange(hasQuit, true)) return;
    ForEach(components, [](Component& each) {
        if (each.GetObject().IsActive()) each.OnAppQuit();
    });
}

void World::DestroyAll() {
    while (!scenes->loaded.empty()) scenes->Remove(*scenes->loaded.back());
    scenes->Remove(scenes->Persistent());
    sequences.clear();
    tweens.clear();
}

void* World::Facility(std::type_index type) const {
    const auto found = facilities.find(type);
    return found == facilities.end() ? nullptr : found->second;
}

// Each type remembers how far it has scanned `components`, so a call casts only what was added
// since: with 10 scanned out of 12, just the last two. The returned list is the index itself,
// which a later call may extend and a flush may shorten, so don't keep iterators into it across
// either.
const std::vector<World::Match>& World::Matching(std::type_index type, void* (*cast)(Component*)) {
    TypeIndex& index = typeIndexes[type];
    for (; index.scanned < components.size(); ++index.scanned) {
        Component* component = components[index.scanned];
        if (void* match = cast(component)) index.matches.push_back({component, match});
    }
    return index.matches;
}

bool World::IsSearchable(const Component& component, bool includeInactive) {
    return !component.doomed && !component.object->IsDoomed() && (includeInactive || component.object->IsActive());
}

void World::Register(Component& component) {
    components.push_back(&component);
    updating.push_back(&component);
    fixedUpdating.push_back(&component);
}

void World::QueueStart(Component& component) {
    starting.emplace_back(component);
}

void World::QueueDestruction(Object& object) {
    doomedObjects.emplace_back(object);
}

void World::QueueDestruction(Component& component) {
    doomedComponents.emplace_back(component);
}

void World::FlushDestruction() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // Every handler runs before anything is freed, so handlers may still use what is going with them.
    std::size_t nextObject = 0, nextComponent = 0;
    // Handlers may queue more destruction, so the sizes are read anew on each pass. Pending
    // objects go before pending components.
    while (nextObject < doomedObjects.size() || nextComponent < doomedComponents.size()) {
        if (nextObject < doomedObjects.size()) {
            Object& object = *doomedObjects[nextObject++];
            object.SetActive(false);
            Retire(object);
        } else {
            Retire(*doomedComponents[nextComponent++]);
        }
    }
    // Must precede the freeing below, since it reads every listed component and its object.
    ForgetRetired();

    // Components go before objects, because each is erased from its owner's list and the owner
    // must still exist.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        Component* leaving = component.Get();
        leaving->EndLife();
        std::erase_if(leaving->object->components, [leaving](const auto& each) { return each.get() == leaving; });
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
        // The reference is empty when the object has already gone, for example along with one
        // deleted earlier in this loop.
        if (!object) continue;
        std::erase(object->Siblings(), object.Get());
        delete object.Get();
    }
}

void World::Retire(Object& object) {
    object.doomed = true;
    for (std::size_t i = 0; i < object.components.size(); ++i) Retire(*object.components[i]);
    // Walks a copy, so handlers that change the list of children don't disturb the loop.
    for (Object* child : std::vector(object.children)) Retire(*child);
}

void World::Retire(Component& component) {
    component.doomed = true;
    // Lets a component that is queued itself and also sits on a doomed object get `OnDestroy` once
    // only. One that was never created gets none.
    if (!component.created) return;
    component.SetEnabled(false);
    component.created = false;
    Contain([&component] { component.OnDestroy(); });
    component.StopAllSequences();
}

void World::ForgetRetired() {
    const auto isLeaving = [](const Component* each) { return each->doomed || each->object->IsDoomed(); };
    std::vector<std::size_t> leaving;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (isLeaving(components[i])) leaving.push_back(i);
    }
    for (auto& [type, index] : typeIndexes) {
        std::erase_if(index.matches, [&](const Match& match) { return isLeaving(match.component); });
        // Moves the scan position back by the number of leaving components before it: with 5
        // scanned and indexes 1, 3 and 7 leaving, it becomes 3. The search needs `leaving` sorted,
        // which the ascending loop above ensures.
        index.scanned -= std::size_t(std::ranges::lower_bound(leaving, index.scanned) - leaving.begin());
    }
    for (auto* list : {&components, &updating, &fixedUpdating}) std::erase_if(*list, isLeaving);
}

}  // namespace engine
