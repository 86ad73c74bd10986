#pragma once

#include <stdexcept>

#include "guidance/scripted/scripted_tutorial_controller.h"
#include "kitchen/loading/kitchen_loader.h"

namespace level {
class CustomerController;
}

namespace guidance {

/// Ingredient names, as in the kitchen's file: the base, then what goes on it.
using Dish = std::vector<std::string>;

/// A customer who is placed by a tutorial.
struct Guest {
    engine::Ref<level::CustomerController> customer;
    Locator place;  ///< the seat and the order bubble
};

/// The kitchen of a tutorial scene and the dishes that it teaches, and the steps that scripts are made of. Steps use
/// each line's first station and plate, which every upgrade level has. Asking for something that the scene lacks
/// throws `std::runtime_error`.
class Stage {
public:
    Stage(kitchen::Kitchen& kitchen, std::vector<Dish> dishes) : kitchen(kitchen), dishes(std::move(dishes)) {}

    const Dish& DishAt(std::size_t index) const;
    /// The ingredient that goes on the dish's base.
    const std::string& ToppingOf(const Dish& dish) const;
    int IdOf(const Dish& dish) const;
    /// In the player's language.
    std::string NameOf(const std::string& ingredient) const;
    std::string NameOf(const Dish& dish) const;
    kitchen::Machine& Station(const std::string& ingredient) const;

    template <class T>
    T& Part(const std::string& name) const {
        T* part = kitchen.Find<T>(name);
        if (!part) throw std::runtime_error("the kitchen has no such part as \"" + name + "\"");
        return *part;
    }

    /// Someone who walks in when the scene starts, with that share of their patience.
    Guest Seat(const std::vector<Dish>& order, float patience = 1);
    /// Someone who waits outside until the action that `CallIn` gives.
    Guest Expect(const std::vector<Dish>& order, float patience = 1);
    static engine::Action CallIn(const Guest& guest);

    /// The station's cooking time and a margin.
    Delay FullCooking(const std::string& ingredient, double margin) const;
    /// The same, but only a moment with the instant-cook booster; `settling` follows in either case.
    Delay Cooking(const std::string& ingredient, double margin, double settling = 0) const;

    Step Order(Delay after, const Guest& guest, const Dish& dish) const;
    /// The holder feeds its station.
    Step Feed(Delay after, const std::string& ingredient) const;
    /// A station that needs no holder starts.
    Step StartStation(Delay after, const std::string& ingredient) const;
    /// The station hands on what it has cooked; `textKey` says where to.
    Step Collect(Delay after, const std::string& ingredient, const char* textKey = "tut_collect") const;
    Step AddTopping(Delay after, const std::string& topping) const;
    Step Serve(Delay after, const Guest& guest, const Dish& dish, int plate = 0) const;

private:
    std::string StationName(const std::string& ingredient) const;

    kitchen::Kitchen& kitchen;
    std::vector<Dish> dishes;
    int guests = 0;
};

/// The same step, with other words.
Step Saying(engine::Caption says, Step step);
/// The same step, with the guest and their order in plain sight.
Step Showing(const Guest& guest, Step step);
/// The same step, whose tap also does `more`.
Step AndThen(Step step, engine::Action more);

}  // namespace guidance
