/*
 * Offers each readable tutorial file as a scene of its own. `RegisterTutorialScenes` parses the
 * files at once, but the kitchen is loaded and the lesson written only when a scene is built.
 * `AddTutorial` then finds the controller by name in a table, adds it to the scene and has it
 * write its script against a `Stage`. Mistakes found while parsing leave the scene out; those
 * found while building cost just the lesson.
 */
#include "guidance/scripted/tutorial_scenes.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets.h"
#include "engine/json.h"
#include "guidance/scripted/scripts.h"

namespace guidance {

namespace {

/// A tutorial scene's file, as docs/tutorials.md describes it.
struct SceneRecord {
    // Must be the name of a registered scene, and is also what `LoadKitchen` is given.
    std::string kitchen;
    std::string tutorial;
    std::vector<Dish> dishes;

    void Describe(engine::json::Fields& field) { field("kitchen", kitchen)("tutorial", tutorial)("dishes", dishes); }
};

struct TutorialClass {
    std::string_view name;
    ScriptedTutorialController& (*addTo)(engine::Object&);
};

// Gives the differing controllers one function signature, so that the table can hold plain
// pointers.
template <class Tutorial>
ScriptedTutorialController& Add(engine::Object& object) {
    return object.Add<Tutorial>();
}

// A file's "tutorial" must match one of these names exactly. A new controller needs an entry here,
// or its files end in the "there is no" error.
constexpr TutorialClass TUTORIAL_CLASSES[]{
    {"FirstPlayTutorial", Add<FirstPlayTutorial>},
    {"SecondTutTutorial", Add<SecondTutTutorial>},
    {"ComboTutorialController", Add<ComboTutorialController>},
    {"IceCreamSelectTutorial", Add<IceCreamSelectTutorial>},
    {"PuddingTutorialController", Add<PuddingTutorialController>},
    {"MachineTutorialController", Add<MachineTutorialController>},
    {"MachineTutorialController16", Add<MachineTutorialController16>},
    {"ApplePieTutController", Add<ApplePieTutController>},
    {"KingCrabTutController", Add<KingCrabTutController>},
    {"FoieGrasMachineTutorialController", Add<FoieGrasMachineTutorialController>},
    {"YakitoriTutorialController", Add<YakitoriTutorialController>},
    {"CheeseCakeTutController", Add<CheeseCakeTutController>},
    {"OrangeMachineTutorial", Add<OrangeMachineTutorial>},
    {"IceCreamTutorialController", Add<IceCreamTutorialController>},
    {"PizzaMachineTutorialController", Add<PizzaMachineTutorialController>},
    {"BurgerTutorialController", Add<BurgerTutorialController>},
    {"AsparagusMachineTutorialController", Add<AsparagusMachineTutorialController>},
    {"HauChickenTutController", Add<HauChickenTutController>},
    {"MachineTutorialRestaurant6", Add<MachineTutorialRestaurant6>},
    {"MachineTutorialRestaurant10", Add<MachineTutorialRestaurant10>},
};

/// After a mistake in the file the level starts at once, without its lesson.
void AddTutorial(engine::Object& object, const SceneRecord& record, kitchen::Kitchen& kitchen,
                 const std::string& file) {
    const auto* found = std::ranges::find(TUTORIAL_CLASSES, record.tutorial, &TutorialClass::name);
    if (found == std::end(TUTORIAL_CLASSES)) {
        // The base class writes no steps, which is what starts the level at once.
        object.Add<ScriptedTutorialController>();
        return engine::log::Error("{}: there is no \"{}\"", file, record.tutorial);
    }
    // The stage lives only for this block, so the script's actions must not refer to it. If
    // writing throws, the controller is already added and its script is still empty.
    try {
        Stage stage(kitchen, record.dishes);
        found->addTo(object).Prepare(stage);
    } catch (const std::runtime_error& mistake) {
        engine::log::Error("{}: {}", file, mistake.what());
    }
}

}  // namespace

void RegisterTutorialScenes() {
    for (const std::string& file : engine::GetAssets().List("tutorials")) {
        // The reason logged for a file that parses but whose kitchen is unknown.
        std::string error = "it names no kitchen that exists";
        const auto record = engine::json::Parse<SceneRecord>(engine::GetAssets().Read(file).value_or(""), &error);
        // The kitchen is looked up among the registered scenes, so those must be registered before
        // this function runs.
        if (!record || !engine::GetScenes().Exists(record->kitchen)) {
            engine::log::Error("{}: {}", file, error);
            continue;
        }
        // The scene is named after the file without folder and extension: "tutorials/first.json"
        // becomes "first". The record is copied into the builder because it outlives this loop.
        engine::GetScenes().Register(std::filesystem::path(file).stem(), [record, file](engine::Scene& scene) {
            // A lesson's scene uses no ice cream by itself, unless a lesson of the boosters lets it.
            kitchen::Kitchen& kitchen =
                kitchen::LoadKitchen(scene, record->kitchen, {.isTut = true, .holdsIceCream = true});
            AddTutorial(scene.AddRoot("Tutorial"), *record, kitchen, file);
        });
    }
}

}  // namespace guidance
