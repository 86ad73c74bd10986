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
    std::string kitchen;
    std::string tutorial;
    std::vector<Dish> dishes;

    void Describe(engine::json::Fields& field) { field("kitchen", kitchen)("tutorial", tutorial)("dishes", dishes); }
};

struct NamedScript {
    std::string_view name;
    Script (*write)(Stage&);
};

constexpr NamedScript SCRIPTS[]{
    {"FirstPlayTutorial", FirstPlayTutorial},
    {"SecondTutTutorial", SecondTutTutorial},
    {"ComboTutorialController", ComboTutorialController},
    {"IceCreamSelectTutorial", IceCreamSelectTutorial},
    {"PuddingTutorialController", PuddingTutorialController},
    {"MachineTutorialController", MachineTutorialController},
    {"MachineTutorialController16", MachineTutorialController16},
    {"ApplePieTutController", ApplePieTutController},
    {"KingCrabTutController", KingCrabTutController},
    {"FoieGrasMachineTutorialController", FoieGrasMachineTutorialController},
    {"YakitoriTutorialController", YakitoriTutorialController},
    {"CheeseCakeTutController", CheeseCakeTutController},
    {"OrangeMachineTutorial", OrangeMachineTutorial},
    {"IceCreamTutorialController", IceCreamTutorialController},
    {"PizzaMachineTutorialController", PizzaMachineTutorialController},
    {"BurgerTutorialController", BurgerTutorialController},
    {"AsparagusMachineTutorialController", AsparagusMachineTutorialController},
    {"HauChickenTutController", HauChickenTutController},
    {"MachineTutorialRestaurant6", MachineTutorialRestaurant6},
    {"MachineTutorialRestaurant10", MachineTutorialRestaurant10},
};

/// Empty after a mistake in the file, so that the level starts at once, without its lesson.
Script WriteScript(const SceneRecord& record, kitchen::Kitchen& kitchen, const std::string& file) {
    try {
        const auto* script = std::ranges::find(SCRIPTS, record.tutorial, &NamedScript::name);
        if (script == std::end(SCRIPTS)) throw std::runtime_error("there is no \"" + record.tutorial + "\"");
        Stage stage(kitchen, record.dishes);
        return script->write(stage);
    } catch (const std::runtime_error& mistake) {
        engine::log::Error("{}: {}", file, mistake.what());
        return {};
    }
}

}  // namespace

void RegisterTutorialScenes() {
    for (const std::string& file : engine::GetAssets().List("tutorials")) {
        std::string error = "it names no kitchen that exists";
        const auto record = engine::json::Parse<SceneRecord>(engine::GetAssets().Read(file).value_or(""), &error);
        if (!record || !engine::GetScenes().Exists(record->kitchen)) {
            engine::log::Error("{}: {}", file, error);
            continue;
        }
        engine::GetScenes().Register(std::filesystem::path(file).stem(), [record, file](engine::Scene& scene) {
            kitchen::Kitchen& kitchen = kitchen::LoadKitchen(scene, record->kitchen, {.isTut = true});
            scene.AddRoot("Tutorial").Add<ScriptedTutorialController>(WriteScript(*record, kitchen, file));
        });
    }
}

}  // namespace guidance
