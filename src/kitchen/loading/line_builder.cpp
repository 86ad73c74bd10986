/*
 * Turns the record of one line of a kitchen into engine objects: plates first, then the stations
 * that use them. BuildPlates files its plates under the line's name in KitchenParts, and the
 * LineBuilder behind BuildStations looks them up there while it is constructed. Its steps share
 * one StationGroup: the stations put their machines and locks in it, the holders are given those
 * machines, and the layout gets the whole group once the bodies and tap areas are in. A dispenser
 * takes a shorter path, with one object and no group layout.
 */
#include "kitchen/loading/line_builder.h"

#include <fmt/core.h>

#include "kitchen/stations/dish_ovens.h"
#include "kitchen/stations/dispensers.h"
#include "kitchen/stations/pizza_assembly.h"
#include "kitchen/stations/pourers.h"
#include "kitchen/views/cooking_effects.h"

namespace kitchen {

using engine::Object;
using engine::Vec2;

namespace {

// Smaller z is nearer. The shifts are large beside the depth that AddPart takes from height: at
// 0.0005 per unit, PLATES_Z is worth 2000 units of height.
constexpr float STAND_Z = 2, GROUP_TAP_Z = -0.6f, PLATES_Z = -1, Z_PER_HEIGHT = 0.0005f;
constexpr float JUG_Z = -0.5f;
constexpr Vec2 FOOD_ON_PLATE{0, 15};
constexpr Vec2 JUG_ABOVE_CUP{70, 115};
constexpr float JUG_SPOUT_HEIGHT = 100, TAP_HEIGHT = 62;
constexpr Vec2 CLOCK_INSET{18, -12}, CLOCK_ABOVE_GLASS{-38, 80};

// Needs at least one centre, as the first one starts the bounds. Centres (0, 0) and (100, 0) with
// size 40 by 20 give (-20, -10) to (120, 10), whose centre is (50, 0).
engine::Rect BoundsOf(std::span<const Point> centres, Point size) {
    engine::Rect bounds = engine::Rect::Around(ToVec(centres.front()), ToVec(size));
    for (const Point centre : centres) {
        const engine::Rect each = engine::Rect::Around(ToVec(centre), ToVec(size));
        bounds = {{std::min(bounds.min.x, each.min.x), std::min(bounds.min.y, each.min.y)},
                  {std::max(bounds.max.x, each.max.x), std::max(bounds.max.y, each.max.y)}};
    }
    return bounds;
}

Objects ObjectsOf(const Plates& plates) {
    Objects objects;
    for (const auto& plate : plates) objects.emplace_back(level::ObjectOf(*plate));
    return objects;
}

bool HasExtra(const LineRecord& line, std::string_view name) {
    return std::ranges::count(line.extras, name) > 0;
}

/// Builds the stations of one line, with their holders, effects and layouts.
class LineBuilder {
public:
    // The line's type and style must be known names, since both lookups are dereferenced at once.
    // An add-on finds its plates under the lines it goes onto, any other line under its own name.
    LineBuilder(const KitchenParts& parts, const KitchenRecord& kitchen, const LineRecord& line)
        : parts(parts),
          kitchen(kitchen),
          line(line),
          type(*FindStationClass(line.type)),
          style(*CookingStyle::Find(line.style)),
          upgrades(kitchen.isEvent),
          plates(parts.PlatesOf(Is(Family::AddOn) ? line.onto : std::vector{line.name})),
          root(parts.stations->AddChild(line.name + "_line", BoundsOf(line.at, line.size).Centre())) {
        group.isEvent = kitchen.isEvent;
        group.plates = ObjectsOf(plates);
    }

    void Build() {
        if (Is(Family::Dispenser)) {
            AddDispenser(AddPart(root, StationName(line.name, 0), line.at.front(), line.size), type.create);
        } else {
            AddStations();
            AddHolders();
            AddLayout();
        }
        // An extra that is no marker is passed over here; GRILL_COVERS, ALIGN_PLATES and
        // PLATE_BOARD are looked up by name where they apply.
        for (const std::string& extra : line.extras) {
            if (const MarkerClass* marker = FindMarkerClass(extra)) marker->create(root);
        }
    }

private:
    bool Is(Family family) const { return type.family == family; }
    bool FillsPlates() const { return Is(Family::Batch) || Is(Family::FedBatch) || Is(Family::Pourer); }
    // Water, wine and pourers always pour; a batch station does so only with the pour style or the
    // spout rig.
    bool Pours() const {
        if (Is(Family::Water) || Is(Family::Wine) || Is(Family::Pourer)) return true;
        return FillsPlates() && (style.name == "pour" || type.rig == "spout");
    }

    StationSetup Setup(int index) const {
        StationSetup setup;
        setup.id = line.id;
        // With a second food the stations carry that food's id, so Machine takes the skins of
        // their foods from its ingredient level.
        setup.foodId = line.second ? line.second->foodId : line.foodId;
        setup.index = index;
        setup.isEvent = kitchen.isEvent;
        setup.scaleWorkDuration = line.scaleWorkDuration;
        setup.checkSkin = line.checkSkin;
        setup.processSfx = style.sound;
        setup.plates = plates;
        return setup;
    }

    // A template, so that the pizza ingredients can pass a lambda where a dispenser passes its
    // station class's create.
    template <class Create>
    void AddDispenser(Object& object, Create create) const {
        StationSetup setup = Setup(0);
        setup.view.tray = BuildTray(object, kitchen.Picture(line.name, "holder"));
        // Machine connects its taps to view.tapArea alone, so the tray's area has to be put there
        // as well.
        setup.view.tapArea = setup.view.tray.tapArea;
        create(object, std::move(setup));
    }

    FoodPictures PicturesOf(const std::string& name) const {
        // A stage without a picture of its own falls back to the dish's plain picture.
        const auto orDish = [&](std::string_view part) {
            const std::string picture = kitchen.OptionalPicture(name, part);
            return picture.empty() ? kitchen.Picture(name) : picture;
        };
        return {orDish("raw"), orDish("cooked"), orDish("burned")};
    }

    std::vector<StationLook::Food> Foods() const {
        const Vec2 at = Is(Family::Water) ? Vec2() : ToVec(line.foodAt);
        std::vector<StationLook::Food> foods{{PicturesOf(line.name), at}};
        if (line.second) foods.push_back({PicturesOf(line.second->name), at});
        if (line.type == class_name::YAKITORI) {
            // A width of 120 gives 30, so two more foods with the first one's pictures stand 30 to
            // either side of it.
            const Vec2 apart{line.size[0] / 4, 0};
            for (const Vec2 beside : {at - apart, at + apart}) foods.push_back({foods.front().pictures, beside});
        }
        return foods;
    }

    StationLook Look() const {
        StationLook look;
        look.rig =
            !line.rig.empty() ? line.rig : fmt::format("stations/{}", Pours() && FillsPlates() ? "spout" : type.rig);
        look.foods = Foods();
        look.spots = {look.foods.front().at};
        // Water leaves early: its station picture goes on the row's stand in AddBodies, and its
        // taps go to the group's areas, so it gets no body, front or locked picture here.
        if (Is(Family::Water)) {
            look.clockAt = CLOCK_ABOVE_GLASS;
            look.takesTaps = false;
            return look;
        }

        // Without a place in the record, the clock sits just inside the top left corner: a size of
        // 200 by 100 gives (-100, 50) + (18, -12) = (-82, 38).
        look.clockAt = line.clockAt ? ToVec(*line.clockAt) : ToVec(line.size) * Vec2{-0.5f, 0.5f} + CLOCK_INSET;
        look.body = kitchen.Picture(line.name, "station");
        look.front = kitchen.OptionalPicture(line.name, "front");
        look.lockedBody = AtLevel(look.body, upgrades.MachineLevel(line.id));
        if (Is(Family::Pourer)) {
            const bool isCocktail = line.type == class_name::COCKTAIL;
            // AddStations subtracts this offset. A place of (300, 200) less (70, 115) gives (230,
            // 85), to which the cocktail or tea offset is then added.
            look.offset = JUG_ABOVE_CUP - (isCocktail ? Pourer::COCKTAIL_OFFSET : Pourer::TEA_OFFSET);
        }
        if (Is(Family::Wine)) {
            // One spot for each glass instead of the food's, measured from the first station: a
            // glass at (500, 100) and a station at (450, 100) give (50, 0). The line must have a
            // plates record.
            look.spots.clear();
            for (const Point glass : line.plates->at) look.spots.push_back(ToVec(glass) - ToVec(line.at.front()));
        }
        return look;
    }

    void AddStations() {
        const StationLook look = Look();
        // Water has a station at each glass, so its plates record must be there too.
        const std::vector<Point>& places = Is(Family::Water) ? line.plates->at : line.at;
        for (int i = 0; i < std::ssize(places); ++i) {
            Object& object = AddPart(root, StationName(line.name, i), places[i], line.size);
            // AddPart has already set z from the place in the record, so this shift moves the
            // object without changing its depth.
            object.position -= look.offset;
            if (Is(Family::Pourer)) object.z += JUG_Z;
            StationSetup setup = Setup(i);
            setup.view = BuildStation(object, look);
            // The setup is moved away here; from now on the view is read through machine.View().
            Machine& machine = type.create(object, std::move(setup));
            group.machines.emplace_back(machine);
            group.locks.emplace_back(BuildLock(root, object.position, look.lockedBody));
            machine.View().look->Add<CookingEffects>(machine, style, look.foods.front().at, Is(Family::Pourer));
            if (Pours()) AddPourEffects(machine);
        }
        // The stations share one type and one look, so checking the first covers the row and
        // reports a missing clip once. The line needs at least one place.
        CheckClips(*group.machines.front());
    }

    void AddPourEffects(Machine& machine) const {
        Objects glasses = machine.View().spots;
        // A station that fills plates pours at the "spot" child of each plate, not at its own
        // spots. The index given to each effect follows the order of the plates that the station
        // received.
        if (FillsPlates()) {
            glasses.clear();
            for (const auto& plate : group.plates) glasses.emplace_back(plate->FindChild("spot"));
        }
        const std::string drink = AtLevel(kitchen.Picture(line.name), upgrades.IngredientLevel(line.foodId));
        for (int i = 0; i < std::ssize(glasses); ++i) {
            glasses[i]->Add<PourEffect>(machine, i, drink, *engine::Color::Parse(line.color),
                                        Is(Family::Pourer) ? JUG_SPOUT_HEIGHT : TAP_HEIGHT);
        }
    }

    void CheckClips(const Machine& machine) const {
        for (const std::string_view clip : machine.Clips()) {
            // An empty name plays nothing, so it cannot be missing.
            if (clip.empty() || machine.View().foods.front()->HasAnimation(clip)) continue;
            kitchen.Report(machine.GetObject().name, fmt::format("missing animation \"{}\"", clip));
        }
    }

    // The holder class comes from the line's type for a second food too. The machines are handed
    // over at creation, so the stations must already be in the group.
    void AddHolder(const std::string& name, int id, const HolderRecord& holder) const {
        Object& object = AddPart(*parts.holders, HolderName(name), holder.at, holder.size);
        const TrayView view = BuildTray(object, kitchen.Picture(name, "holder"));
        FindHolderClass(type.holder)->create(object, {id, kitchen.isEvent, group.machines, {}, view});
    }

    void AddHolders() const {
        if (Is(Family::PizzaOven)) return AddPizzaAssembly();
        if (type.NeedsHolder()) AddHolder(line.name, line.foodId, *line.holder);
        if (line.second) AddHolder(line.second->name, line.second->foodId, line.second->holder);
    }

    // Pizza ingredients are set up like a dispenser, but under the holders' parent and at the
    // holder's place. This stands in for both holders that AddHolders would otherwise add.
    void AddPizzaAssembly() const {
        AddDispenser(AddPart(*parts.holders, HolderName(line.name), line.holder->at, line.holder->size),
                     [](Object& holder, StationSetup setup) { holder.Add<IngredientsPizzaHolder>(std::move(setup)); });
        std::vector<engine::Ref<PizzaMachineController>> ovens;
        for (const auto& machine : group.machines) {
            Object& base = machine->GetObject().AddChild("base");
            base.AddChild("centre");  // where an upgrade's sparkle goes
            // The size before the append is this oven's index: 0 for the first, 1 for the second.
            base.Add<PizzaMachineBase>(line.id, int(ovens.size()), machine->View().locked);
            // The reference cast throws std::bad_cast if the line's station class made another
            // kind of machine.
            ovens.emplace_back(dynamic_cast<PizzaMachineController&>(*machine));
        }
        // Done after the loop, so that each plate gets the complete list of ovens.
        for (const auto& plate : plates) dynamic_cast<PizzaPlateController&>(*plate).SetOvens(ovens);
    }

    /// What the whole row stands on, once for each upgrade level.
    void AddBodies() {
        const std::string picture = kitchen.OptionalPicture(line.name, Is(Family::Water) ? "station" : "stand");
        for (int level = 1; level <= MAX_UPGRADE_LEVEL; ++level) {
            Object& body = root.AddChild("stand");
            body.z = STAND_Z;
            body.Add<engine::Image>(AtLevel(picture, level));
            group.bodies.emplace_back(body);
        }
        // A locked machine passes 0, which is none of the levels built above.
        ShowOnly(group.bodies, upgrades.IsMachineUnlocked(line.id) ? upgrades.MachineLevel(line.id) : 0);
    }

    /// Each level's covers as many stations as that level has. They start hidden, and the layout shows the one of the
    /// machine's level, so they share a name.
    void AddTapAreas() {
        for (std::size_t level = 1; level <= MAX_UPGRADE_LEVEL; ++level) {
            // The minimum keeps first() within the row: with two stations, level 1 covers the
            // first and higher levels cover both.
            const engine::Rect bounds = BoundsOf(std::span(line.at).first(std::min(level, line.at.size())), line.size);
            Object& area = root.AddChild(GroupName(line.name), root.ToLocal(bounds.Centre()), bounds.Size());
            area.z = GROUP_TAP_Z;
            area.Add<engine::Selectable>();
            area.SetActive(false);
            group.tapAreas.emplace_back(area);
        }
    }

    void AddLayout() {
        AddBodies();
        // Water's stations take no taps themselves, so it gets these areas even without groupTap.
        // They lie over line.at, not over the glasses.
        if (line.groupTap || Is(Family::Water)) AddTapAreas();
        // Bodies and tap areas must be in the group by now, as the layout is created from it.
        if (const GroupLayoutClass* layout = FindGroupLayoutClass(line.layout)) layout->create(root, group);
        if (HasExtra(line, class_name::GRILL_COVERS)) root.Add<GrillMachineController>(group);
    }

    const KitchenParts& parts;
    const KitchenRecord& kitchen;
    const LineRecord& line;
    // Members are initialised in the order declared here. The plates initialiser calls Is, which
    // reads type, so type must stay above plates.
    const StationClass& type;
    const CookingStyle& style;
    const Upgrades upgrades;
    const Plates plates;
    Object& root;
    StationGroup group;
};

void AddPlateLayouts(Object& root, const KitchenRecord& kitchen, const LineRecord& line, const Objects& plates) {
    const PlatesRecord& record = *line.plates;
    const Vec2 middle = BoundsOf(record.at, record.size).Centre();
    if (const PlateLayoutClass* layout = FindPlateLayoutClass(record.layout)) {
        layout->create(root, record.id, plates, kitchen.isEvent);
    }
    // The check on the count also guards the reads of the first two positions below.
    if (HasExtra(line, class_name::ALIGN_PLATES) && plates.size() > 1) {
        // Three plates at x 0, 100 and 200 have their middle at 100 and a half gap of 50, which
        // gives the positions 100, 50 and 150.
        const Vec2 half = (ToVec(record.at[1]) - ToVec(record.at[0])) / 2;
        root.Add<AlignPlatePosition>(record.id, std::array{middle, middle - half, middle + half}, plates);
    }
    if (HasExtra(line, class_name::PLATE_BOARD)) {
        const LevelPicture board = LevelPicture::Add(root, kitchen.Picture(line.name, "board"), middle);
        board.image->GetObject().z = STAND_Z;
        root.Add<PlateSpriteController>(record.id, board);
    }
}

}  // namespace

KitchenParts::KitchenParts(Object& root)
    : stations(root.AddChild("stations")),
      holders(root.AddChild("holders")),
      toppings(root.AddChild("toppings")),
      plates(root.AddChild("plates")) {}

// A line without plates adds nothing, and a line named twice adds its plates twice.
Plates KitchenParts::PlatesOf(const std::vector<std::string>& lines) const {
    Plates all;
    for (const std::string& line : lines) {
        const auto found = platesByLine.find(line);
        if (found != platesByLine.end()) all.insert(all.end(), found->second.begin(), found->second.end());
    }
    return all;
}

// The position is given in world space and made local to the parent. Depth comes from the world
// height: 400 gives a z of 0.2.
Object& AddPart(Object& parent, std::string name, Point at, Point size) {
    Object& part = parent.AddChild(std::move(name), parent.ToLocal(ToVec(at)), ToVec(size));
    part.z = at[1] * Z_PER_HEIGHT;
    return part;
}

void BuildPlates(KitchenParts& parts, const KitchenRecord& kitchen, const LineRecord& line) {
    const Family family = FindStationClass(line.type)->family;
    // For water and wine the plates record only tells where the glasses are, and LineBuilder reads
    // it directly.
    if (!line.plates || family == Family::Water || family == Family::Wine) return;

    const PlatesRecord& record = *line.plates;
    const std::string picture = kitchen.OptionalPicture(line.name, "plate");
    // The record's own food position wins; otherwise food is raised by 15 on a plate with a
    // picture and centred where there is none.
    const Vec2 foodAt = record.foodAt ? ToVec(*record.foodAt) : picture.empty() ? Vec2() : FOOD_ON_PLATE;
    const int spots = record.type == class_name::YAKITORI_PLATE ? YakitoriServePlateController::POSITIONS : 1;
    // Creates the entry on first use; a second call for the same line would append to it.
    Plates& plates = parts.platesByLine[line.name];
    for (int i = 0; i < std::ssize(record.at); ++i) {
        Object& plate = AddPart(*parts.plates, PlateName(line.name, i), record.at[i], record.size);
        plate.z += PLATES_Z;
        const PlateView view = BuildPlate(plate, picture, foodAt, spots);
        plates.emplace_back(
            FindPlateClass(record.type)->create(plate, {record.id, line.foodId, line.id, kitchen.isEvent, view}));
    }
    // The layout's object goes under stations, which leaves the plates' parent with nothing but
    // plates among its children.
    AddPlateLayouts(parts.stations->AddChild(line.name + "_plates"), kitchen, line, ObjectsOf(plates));
}

void BuildStations(const KitchenParts& parts, const KitchenRecord& kitchen, const LineRecord& line) {
    LineBuilder(parts, kitchen, line).Build();
}

}  // namespace kitchen
