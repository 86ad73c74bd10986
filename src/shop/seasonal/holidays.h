/*
 * Turns each holiday's record into a card, a panel and a button type, and puts the buttons on the
 * home screen. The types are chained at compile time: a button spawns its panel, and the panel
 * adds its cards, while the shared base classes do the work. A further holiday needs its `Season`
 * record, its three aliases and an entry in `SeasonalPacks`; without that entry `AddButtons` makes
 * no button for it.
 */
#pragma once

#include "shop/seasonal/seasonal_packs.h"

/// Each holiday's three classes: its card, its panel and its button. They add nothing to the shared ones but the
/// holiday's record and which of the others they make.
namespace shop {

// The record itself is the template argument, so each holiday has a card type of its own, and the
// record must be an object with static storage. The base class can therefore keep a reference to
// it.
template <const Season& holiday>
class HolidayPack : public SeasonalPack {
public:
    // Takes the pack's number alone, as that is all `HolidayPanel` passes on: `ValentinePack(3)`
    // is a `SeasonalPack` of `Valentine` with number 3.
    explicit HolidayPack(int packNum) : SeasonalPack(holiday, packNum) {}
};

// Names no holiday, since the base class asks the button that spawned it for the season. `Card`
// must belong to that same holiday: otherwise the panel would choose packs by one holiday's
// purchases, and the card would record its sale under another's.
template <class Card>
class HolidayPanel : public SeasonalPackPanelController {
public:
    using SeasonalPackPanelController::SeasonalPackPanelController;

private:
    // The base class calls this once for each pack on sale, with a cell that its view has made.
    void AddCard(engine::Object& cell, int packNum) override { cell.Add<Card>(packNum); }
};

// `Panel` must be made for the same holiday, which the aliases below see to by naming both side by
// side.
template <const Season& holiday, class Panel>
class HolidayButton : public SeasonalPackController {
public:
    // Needs no arguments, so that `AddButtons` can make every button in the same way.
    HolidayButton() : SeasonalPackController(holiday) {}

private:
    // The button passes itself to the panel's constructor. The panel reads the season from it and
    // calls its `CheckBuyPack` after a purchase or when the player closes the panel.
    void SpawnPanel() override { OfferPanel::Spawn<Panel>("season_panel", *this); }
};

using ValentinePack = HolidayPack<Valentine>;
using ValentinePackPanelController = HolidayPanel<ValentinePack>;
using ValentinePackController = HolidayButton<Valentine, ValentinePackPanelController>;

using WomenDayPack = HolidayPack<WomenDay>;
using WomenDayPackPanelController = HolidayPanel<WomenDayPack>;
using WomenDayPackController = HolidayButton<WomenDay, WomenDayPackPanelController>;

using EasterDayPack = HolidayPack<EasterDay>;
using EasterDayPackPanelController = HolidayPanel<EasterDayPack>;
using EasterDayPackController = HolidayButton<EasterDay, EasterDayPackPanelController>;

using EarthDayPack = HolidayPack<EarthDay>;
using EarthDayPackPanelController = HolidayPanel<EarthDayPack>;
using EarthDayPackController = HolidayButton<EarthDay, EarthDayPackPanelController>;

using FatherDayPack = HolidayPack<FatherDay>;
using FatherDayPackPanelController = HolidayPanel<FatherDayPack>;
using FatherDayPackController = HolidayButton<FatherDay, FatherDayPackPanelController>;

using MotherDayPack = HolidayPack<MotherDay>;
using MotherDayPackPanelController = HolidayPanel<MotherDayPack>;
using MotherDayPackController = HolidayButton<MotherDay, MotherDayPackPanelController>;

using NoelDayPack = HolidayPack<NoelDay>;
using NoelDayPackPanelController = HolidayPanel<NoelDayPack>;
using NoelDayPackController = HolidayButton<NoelDay, NoelDayPackPanelController>;

using UsDayPack = HolidayPack<UsDay>;
using UsDayPackPanelController = HolidayPanel<UsDayPack>;
using UsDayPackController = HolidayButton<UsDay, UsDayPackPanelController>;

using LammasDayPack = HolidayPack<LammasDay>;
using LammasDayPackPanelController = HolidayPanel<LammasDayPack>;
using LammasDayPackController = HolidayButton<LammasDay, LammasDayPackPanelController>;

using CheeseburgerDayPack = HolidayPack<CheeseburgerDay>;
using CheeseburgerDayPackPanelController = HolidayPanel<CheeseburgerDayPack>;
using CheeseburgerDayPackController = HolidayButton<CheeseburgerDay, CheeseburgerDayPackPanelController>;

using InternationalChefsDayPack = HolidayPack<InternationalChefsDay>;
using InternationalChefsDayPackPanelController = HolidayPanel<InternationalChefsDayPack>;
using InternationalChefsDayPackController =
    HolidayButton<InternationalChefsDay, InternationalChefsDayPackPanelController>;

using HalloweenDayPack = HolidayPack<HalloweenDay>;
using HalloweenDayPackPanelController = HolidayPanel<HalloweenDayPack>;
using HalloweenDayPackController = HolidayButton<HalloweenDay, HalloweenDayPackPanelController>;

using SingleDayPack = HolidayPack<SingleDay>;
using SingleDayPackPanelController = HolidayPanel<SingleDayPack>;
using SingleDayPackController = HolidayButton<SingleDay, SingleDayPackPanelController>;

using LunarYearPack = HolidayPack<LunarYear>;
using LunarYearPackPanelController = HolidayPanel<LunarYearPack>;
using LunarYearPackController = HolidayButton<LunarYear, LunarYearPackPanelController>;

using ThanksGivingDayPack = HolidayPack<ThanksGivingDay>;
using ThanksGivingDayPackPanelController = HolidayPanel<ThanksGivingDayPack>;
using ThanksGivingDayPackController = HolidayButton<ThanksGivingDay, ThanksGivingDayPackPanelController>;

using BlackFriDayPack = HolidayPack<BlackFriDay>;
using BlackFriDayPackPanelController = HolidayPanel<BlackFriDayPack>;
using BlackFriDayPackController = HolidayButton<BlackFriDay, BlackFriDayPackPanelController>;

// Carries the button types as a mere list; it is never made into an object.
template <class... Buttons>
struct HolidayList {
    // The fold over the comma runs from left to right, so the slots are added in the order of the
    // list, a new one for each button.
    static void AddButtons(core::HomeScreen& home) {
        (home.AddButtonSlot(core::HomeSlot::SeasonalPack).Add<Buttons>(), ...);
    }
};

/// In the order in which the home screen offers them.
using SeasonalPacks =
    HolidayList<ValentinePackController, WomenDayPackController, EasterDayPackController, EarthDayPackController,
                FatherDayPackController, MotherDayPackController, NoelDayPackController, UsDayPackController,
                LammasDayPackController, CheeseburgerDayPackController, InternationalChefsDayPackController,
                HalloweenDayPackController, SingleDayPackController, LunarYearPackController,
                ThanksGivingDayPackController, BlackFriDayPackController>;

}  // namespace shop
