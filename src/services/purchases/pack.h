#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/items_data.h"
#include "core/pref_keys.h"

namespace services {

/// What one product costs and carries.
struct Pack {
    std::string id;
    float price = 0;     ///< counted toward the player's lifetime spend
    float lifeTime = 0;  ///< seconds that an offer of it stays up
    int rubyAmount = 0;
    int unlimitedEnergyTime = 0;  ///< minutes
    /// Items, and `RewardId::Gold` for a pack with gold.
    std::vector<int> itemIds;
    std::vector<int> itemAmounts;

    /// The two lists paired, as far as both reach.
    std::vector<core::ItemsPack> Items() const;
    bool HasGoods() const;

    void Describe(engine::json::Fields& field);
};

/// The pack catalogue, "iap_packs". The first entry of an id answers; an unknown id answers 0 or none.
struct Packs {
    std::vector<Pack> packs;

    const Pack* GetPackById(const std::string& packId) const;
    float GetPackPrice(const std::string& packId) const;
    float GetPackLifeTime(const std::string& packId) const;
    int GetPackRubyAmount(const std::string& packId) const;
    int GetPackUnlimitedEnergyTime(const std::string& packId) const;
    std::optional<std::vector<int>> GetPackItemIds(const std::string& packId) const;
    std::optional<std::vector<int>> GetPackItemAmounts(const std::string& packId) const;
    /// An empty pack for an unknown id.
    Pack PackOrEmpty(const std::string& packId) const;

    void Describe(engine::json::Fields& field);
};

/// Answers from the catalogue as it is now: the remote text, else the built-in one. Every call parses it, so take
/// `Current` once for several questions.
namespace IAPPackHelper {

/// Where earlier versions kept the lifetime spend.
inline constexpr const char* IAP_VALUE = core::pref::USER_IAP_VALUE;

/// Empty, with an error logged, when the text does not parse.
Packs Current();
/// Whatever the remote configuration says.
Packs BuiltIn();

float GetPackPrice(const std::string& packId);
float GetPackLifeTime(const std::string& packId);
int GetPackRubyAmount(const std::string& packId);
int GetPackUnlimitedEnergyTime(const std::string& packId);
std::optional<std::vector<int>> GetPackItemIds(const std::string& packId);
std::optional<std::vector<int>> GetPackItemAmounts(const std::string& packId);

}  // namespace IAPPackHelper

}  // namespace services
