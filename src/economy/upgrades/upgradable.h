#pragma once

#include <string>
#include <vector>

#include "engine/localization.h"

namespace economy {

enum class UpgradeKind { Machine, Ingredient };

/// A machine or an ingredient of the current restaurant, as the save has it now.
struct Upgradable {
    /// Rubies stand in for missing gold at this rate.
    static constexpr int GOLD_PER_RUBY = 20;

    UpgradeKind kind;
    int id;

    /// In the order of the configuration; empty when no restaurant is current.
    static std::vector<Upgradable> AllOf(UpgradeKind kind);

    bool IsMachine() const { return kind == UpgradeKind::Machine; }
    engine::Caption Name() const;
    std::string Picture() const;
    int Level() const;
    bool IsMaxed() const;
    bool IsUnlocked() const;
    bool IsRecommended() const;
    /// Of the next level.
    int Price() const;
    /// Unlocked, below the top level, and priced within the gold held.
    bool IsAffordable() const;

    /// Raises the level by one without payment, announces it and saves.
    void Upgrade() const;
};

/// The gold held, plus what the rubies held would stand in for.
double PurchasingPower();

}  // namespace economy
