#pragma once

#include <string>
#include <string_view>

/// The store's product ids. Each has an entry in "iap_packs", which gives it its price.
namespace services::product {

/// The id of the product with that SKU.
inline std::string Id(std::string_view sku) {
    return "com.griddlerush." + std::string(sku);
}

/// One of a numbered family: "ruby" and 2 give "com.griddlerush.ruby2".
inline std::string Id(std::string_view family, int number) {
    return Id(family) + std::to_string(number);
}

inline constexpr const char* REMOVE_ADS = "com.griddlerush.removeads";
inline constexpr const char* STARTER_PACK = "com.griddlerush.starterpack";
inline constexpr const char* STARTER_PACK_90 = "com.griddlerush.starterpack90";
inline constexpr const char* APPRECIATION_PACK = "com.griddlerush.appreciationpack";
inline constexpr const char* DECEMBER_PACK = "com.griddlerush.decemberpack";
inline constexpr const char* PIGGY_BANK = "com.griddlerush.piggy1";
inline constexpr const char* VIP = "com.griddlerush.vip";
inline constexpr const char* LUCKY_SPIN = "com.griddlerush.luckyspin";
inline constexpr const char* DICE = "com.griddlerush.dice";
inline constexpr const char* GOLD_PASS = "com.griddlerush.goldpass";
inline constexpr const char* DECEMBER_GOLD_PASS = "com.griddlerush.goldpassdecember";
inline constexpr const char* SPRING_GOLD_PASS = "com.griddlerush.goldpassspring";

/// The barbecue cards 1 to 3, each with three or four items.
inline std::string Barbecue(int card) {
    return Id("bbq", card);
}

/// The product whose price an offer shows struck out. Starter packs and barbecue cards have one.
inline std::string OldPriceOf(const std::string& productId) {
    return productId + "old";
}

}  // namespace services::product
