/*
 * Turns a kitchen record into a playable scene: the level's own scene first, then a "Kitchen" root
 * with scenery, bins, lines and toppings. The Kitchen component takes over the record, and the
 * later steps read it from there. Toppings come after lines because they are wired to the lines'
 * plates and look up holders by name. Registered scenes run the same path, starting from the file.
 */
#include "kitchen/loading/kitchen_loader.h"

#include <filesystem>

#include "engine/assets.h"
#include "kitchen/loading/kitchen_reader.h"
#include "kitchen/loading/line_builder.h"
#include "kitchen/stations/dish_ovens.h"
#include "kitchen/stations/pizza_assembly.h"
#include "kitchen/trash_bins.h"
#include "level/dishes/food_factory.h"
#include "level/level_scene.h"

namespace kitchen {

using engine::Object;

namespace {

// The object is added even without a picture; only its image is left out.
void AddScenery(Object& root, const KitchenRecord& kitchen, const std::string& name, float z) {
    Object& scenery = root.AddChild(name);
    scenery.z = z;
    if (HasPicture(kitchen.Picture(name))) scenery.Add<engine::Image>(kitchen.Picture(name));
}

void AddBins(Object& root, const KitchenRecord& kitchen) {
    Object& bin = root.AddChild("bin", ToVec(kitchen.bin));
    const BinView view = BuildBin(bin);
    bin.Add<TrashBinController>(view.closed);
    // One line of this class is enough to add the second controller, and further ones add nothing
    // more.
    if (std::ranges::count(kitchen.lines, class_name::APPLE_PIE, &LineRecord::type) > 0) {
        bin.Add<TrashBinApplePie>(view.open, view.closed->GetObject());
    }
}

void AddToppings(const KitchenParts& parts, const Kitchen& kitchen) {
    const KitchenRecord& record = kitchen.Record();
    for (const ToppingRecord& topping : record.toppings) {
        Object& object = AddPart(*parts.toppings, HolderName(topping.name), topping.at, topping.size);
        // The class is known to exist, because the reader fills in or checks `type` and drops
        // toppings that fail.
        FindToppingClass(topping.type)
            ->create(object, {topping.id,
                              record.isEvent,
                              {},
                              parts.PlatesOf(topping.onto),
                              BuildTray(object, record.Picture(topping.name, "holder"))});
    }
    // A second pass is needed because `after` may name a topping further down the list. If jam
    // comes first and follows butter, "butter_holder" does not exist yet while jam is being made.
    for (const ToppingRecord& topping : record.toppings) {
        auto* hinting = kitchen.Find<ToppingIngredient>(HolderName(topping.name));
        // Toppings whose object has no ToppingIngredient take no hints.
        if (!hinting) continue;
        std::vector<engine::Ref<ToppingIngredient>> earlier;
        for (const std::string& name : topping.after) {
            if (auto* other = kitchen.Find<ToppingIngredient>(HolderName(name))) earlier.emplace_back(other);
        }
        // `onto` has a first entry, since CheckOnto refuses an empty list.
        hinting->SetHints(std::move(earlier), kitchen.Find<IngredientHolder>(HolderName(topping.onto.front())));
    }
}

/// Gives each layer of a new pizza its unbaked picture.
void AddPizzaLooks(const KitchenRecord& kitchen, const LineRecord& line, level::Food& dish) {
    const std::vector<int>& ids = dish.IngredientIds();
    // The signal reports dishes of every kind; only those whose first ingredient is this line's
    // food are its pizzas.
    if (ids.front() != line.foodId) return;
    for (int i = 0; i < std::ssize(ids); ++i) {
        const auto topping = std::ranges::find(kitchen.toppings, ids[i], &ToppingRecord::id);
        // The base is a line and not a topping, so its id is not found and the line's name is
        // used. With ids {base, 7}, child 0 gets the line's pictures and child 1 those of topping
        // 7. This relies on children being in the order of the ids.
        const std::string& name = topping == kitchen.toppings.end() ? line.name : topping->name;
        dish.GetObject().Child(i)->Add<IngredientSpritePizzaController>(ids[i], kitchen.Picture(name, "raw"),
                                                                        kitchen.Picture(name));
    }
}

void AddLines(KitchenParts& parts, Kitchen& kitchen) {
    const KitchenRecord& record = kitchen.Record();
    // All plates are built before any station, because an add-on station serves the plates of
    // another line, which may come later in the list.
    for (const LineRecord& line : record.lines) BuildPlates(parts, record, line);
    for (const LineRecord& line : record.lines) {
        BuildStations(parts, record, line);
        if (FindStationClass(line.type)->family != Family::PizzaOven) continue;
        // The handler keeps references into the record that the Kitchen owns, so `lines` must not
        // change or move once this is connected.
        level::FoodFactory::Instance().onCreated.Connect(
            kitchen, [&record, &line](level::Food& dish) { AddPizzaLooks(record, line, dish); });
    }
}

}  // namespace

Kitchen& BuildKitchenScene(engine::Scene& scene, KitchenRecord record, KitchenOptions options) {
    level::LevelSceneRecord levelScene;
    // Assigns only the catalog part of the scene record; the fields below are set one by one.
    static_cast<level::DishCatalog&>(levelScene) = ListDishes(record);
    levelScene.music = record.music;
    levelScene.isEvent = record.isEvent;
    levelScene.isTut = options.isTut;
    levelScene.holdsIceCream = options.holdsIceCream;
    level::BuildLevelScene(scene, levelScene);

    Object& root = scene.AddRoot("Kitchen");
    // The record is moved here, so everything that reads the parameter itself has to come before
    // this line.
    Kitchen& kitchen = root.Add<Kitchen>(std::move(record));
    AddScenery(root, kitchen.Record(), "backdrop", level::layout::BACKDROP_Z);
    AddScenery(root, kitchen.Record(), "worktop", level::layout::COUNTER_Z);
    AddBins(root, kitchen.Record());
    KitchenParts parts(root);
    AddLines(parts, kitchen);
    AddToppings(parts, kitchen);
    return kitchen;
}

Kitchen& LoadKitchen(engine::Scene& scene, const std::string& sceneName, KitchenOptions options) {
    KitchenRecord record = ReadKitchen(sceneName);
    // Missing pictures are only logged, and the kitchen is built all the same.
    CheckPictures(record);
    return BuildKitchenScene(scene, std::move(record), options);
}

void RegisterKitchenScenes() {
    for (const std::filesystem::path file : engine::GetAssets().List("kitchens")) {
        if (file.extension() != ".json") continue;
        const std::string name = file.stem().string();
        // The name is captured by value because the handler outlives the loop. The file is read
        // when the scene is built, not when it is registered, and "diner.json" would give the
        // scene "diner".
        engine::GetScenes().Register(name, [name](engine::Scene& scene) { LoadKitchen(scene, name); });
    }
}

}  // namespace kitchen
