#pragma once

#include <vector>

#include "engine/controls.h"

// The popups that open over a level in play.
namespace level {

/// What a continue is called, and why it is on offer.
struct ContinueWords {
    engine::Caption title, adTitle, reason;
};

/// Each of the three continue popups has some of these.
struct ContinueView {
    engine::Ref<engine::Button> close, claim, use, buy, video, buyRuby;
    engine::Ref<engine::Text> rubyText;
};

ContinueView BuildFreeItemView(engine::Object& root, int itemId, const ContinueWords& words, int amount);
ContinueView BuildUseItemView(engine::Object& root, int itemId, const ContinueWords& words, int owned);
ContinueView BuildBuyOrWatchView(engine::Object& root, int itemId, const ContinueWords& words, int owned, int price);

struct BuyItemView {
    engine::Ref<engine::Button> close, buy, buyRuby;
    engine::Ref<engine::Text> rubyText;
};

BuyItemView BuildBuyItemView(engine::Object& root, int itemId, int amount, int cost);

/// A page that asks whether the player really wants to leave.
struct QuestionPage {
    engine::Ref<engine::Object> page;
    engine::Ref<engine::Button> confirm, stay, close;
};

struct PauseView {
    engine::Ref<engine::Object> page;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Button> resume, exit, close;
    std::vector<engine::Ref<engine::Object>> boosterCells;
    QuestionPage quit, orangeExit;
};

PauseView BuildPauseView(engine::Object& root, int boosters);
QuestionPage BuildAppQuitView(engine::Object& root);

struct RubyShopView {
    engine::Ref<engine::Button> close, more, claim;
    /// `packs` holds the cards that are on show.
    engine::Ref<engine::Object> packs, unavailable, rewardPanel;
    engine::Ref<engine::Text> rubyText, rewardAmount;
};

RubyShopView BuildRubyShopView(engine::Object& root);
/// The place of one of `count` cards, in two rows or in one.
engine::Object& AddRubyCell(engine::Object& packs, int index, int count, bool inTwoRows);

}  // namespace level
