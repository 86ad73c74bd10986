#pragma once

#include "economy/calendars/calendar_views.h"

namespace economy {

/// One day of the VIP calendar. Days are claimed in order.
class DailyVipItem {
public:
    /// `id` counts from 1.
    DailyVipItem(int id, int rubyAmount, DayCard card) : id(id), rubyAmount(rubyAmount), card(std::move(card)) {}

    void Init(int daysPassedVip) const;
    bool CanClaim() const;
    /// Pays it, if it is due.
    void Claim() const;

private:
    int id;
    int rubyAmount;
    DayCard card;
};

/// The VIP calendar, a card of the shop: once bought it pays rubies on seven days, in order and one a day. It can be
/// bought again on a day after the last was claimed.
class DailyVipReward : public engine::Component {
public:
    static constexpr engine::Vec2 SIZE{790, 640};

    /// Centred in `parent`.
    static DailyVipReward& Spawn(engine::Object& parent);

    /// The purchase has completed: starts the calendar and pays its first day.
    void Buy();
    /// Pays the day that is due, if one is.
    void Claim();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();

    VipView view;
    std::vector<DailyVipItem> dailyVipItems;
};

}  // namespace economy
