/*
 * Turns the catalogue text into `Packs` and answers questions about single products from it. The
 * `IAPPackHelper` functions parse the current text, ask the resulting temporary one question and
 * drop it, which works because those answers are returned by value. An unparsable text becomes an
 * empty catalogue, so each lookup then behaves as for an unknown id.
 */
#include "services/purchases/pack.h"

#include <algorithm>

#include "core/config/firebase_service_controller.h"
#include "engine/log.h"

namespace services {
namespace {

Packs ParseCatalogue(const core::ConfigText& text) {
    std::string error;
    if (auto packs = engine::json::Parse<Packs>(text.Text(), &error)) return std::move(*packs);
    engine::log::Error("The pack catalogue is not valid: {}", error);
    return {};
}

}  // namespace

// Ids {4, 7, 9} with amounts {1, 2} give the pairs (4, 1) and (7, 2); the 9 is dropped, since it
// has no amount.
std::vector<core::ItemsPack> Pack::Items() const {
    std::vector<core::ItemsPack> items;
    for (std::size_t i = 0; i < std::min(itemIds.size(), itemAmounts.size()); ++i) {
        items.push_back({itemIds[i], itemAmounts[i]});
    }
    return items;
}

// Goes through `Items`, so ids without amounts do not count as goods. Price and lifetime do not
// count either.
bool Pack::HasGoods() const {
    return rubyAmount > 0 || unlimitedEnergyTime > 0 || !Items().empty();
}

void Pack::Describe(engine::json::Fields& field) {
    field("id", id)("price", price)("lifeTime", lifeTime)("rubyAmount", rubyAmount);
    field("unlimitedEnergyTime", unlimitedEnergyTime)("itemIds", itemIds)("itemAmounts", itemAmounts);
}

// The pointer leads into `packs`, so it must not outlive this object or a change to the list.
// Calling it on the temporary from `Current()` and keeping the result would leave it dangling.
const Pack* Packs::GetPackById(const std::string& packId) const {
    const auto found = std::ranges::find(packs, packId, &Pack::id);
    return found == packs.end() ? nullptr : &*found;
}

// Copies the pack, so the result stays valid after the catalogue is gone; the number getters get
// their 0 from the defaults of `Pack`.
Pack Packs::PackOrEmpty(const std::string& packId) const {
    const Pack* pack = GetPackById(packId);
    return pack ? *pack : Pack{};
}

float Packs::GetPackPrice(const std::string& packId) const {
    return PackOrEmpty(packId).price;
}

float Packs::GetPackLifeTime(const std::string& packId) const {
    return PackOrEmpty(packId).lifeTime;
}

int Packs::GetPackRubyAmount(const std::string& packId) const {
    return PackOrEmpty(packId).rubyAmount;
}

int Packs::GetPackUnlimitedEnergyTime(const std::string& packId) const {
    return PackOrEmpty(packId).unlimitedEnergyTime;
}

// No value means that the id is unknown, while an empty list means a known pack without items.
std::optional<std::vector<int>> Packs::GetPackItemIds(const std::string& packId) const {
    const Pack* pack = GetPackById(packId);
    return pack ? std::optional(pack->itemIds) : std::nullopt;
}

std::optional<std::vector<int>> Packs::GetPackItemAmounts(const std::string& packId) const {
    const Pack* pack = GetPackById(packId);
    return pack ? std::optional(pack->itemAmounts) : std::nullopt;
}

void Packs::Describe(engine::json::Fields& field) {
    field("packs", packs);
}

namespace IAPPackHelper {

Packs Current() {
    return ParseCatalogue(core::FirebaseServiceController::Instance().GetIAPPacksData());
}

Packs BuiltIn() {
    return ParseCatalogue(core::ConfigText("iap_packs"));
}

float GetPackPrice(const std::string& packId) {
    return Current().GetPackPrice(packId);
}

float GetPackLifeTime(const std::string& packId) {
    return Current().GetPackLifeTime(packId);
}

int GetPackRubyAmount(const std::string& packId) {
    return Current().GetPackRubyAmount(packId);
}

int GetPackUnlimitedEnergyTime(const std::string& packId) {
    return Current().GetPackUnlimitedEnergyTime(packId);
}

std::optional<std::vector<int>> GetPackItemIds(const std::string& packId) {
    return Current().GetPackItemIds(packId);
}

std::optional<std::vector<int>> GetPackItemAmounts(const std::string& packId) {
    return Current().GetPackItemAmounts(packId);
}

}  // namespace IAPPackHelper

}  // namespace services
