/*
 * Keeps a dice board's rewards in Prefs under keys built from its mapId, while the position is one
 * counter shared by the boards. Choose picks the board and restores or draws its rewards. Roll
 * then moves the stored position, collects from the cell where the piece ends and, past the last
 * cell, pays out and closes the board. The totals are not stored but worked out again from the
 * base coins and the collected entries. After a completing roll the caller shows the reward panel
 * and then calls Choose again.
 */
#include "events/dice/dice_event_map.h"

#include "core/data/data_controller.h"
#include "engine/log.h"
#include "engine/random.h"
#include "events/common/event_keys.h"
#include "services/analytics/resource_log.h"

namespace events {

using core::Data;
using engine::Random;
using platform::Prefs;

namespace {

constexpr const char* SAVED_DATA = "SavedData";
constexpr const char* BASE_COIN_AMOUNT = "BaseCoinAmount";
constexpr const char* OPENED = "Opened";
constexpr const char* IS_CURRENT_MAP = "IsCurrentMap";
constexpr const char* REWARD_PLACE = "dice_event_reward";

// Both ends can be drawn, so the calls to Range pass the upper end plus one.
constexpr int MIN_BASE_COINS = 50, MAX_BASE_COINS = 99;
constexpr int MIN_CELL_COINS = 30, MAX_CELL_COINS = 50;

// Board 3 with the suffix "Opened" gives "DiceEventMap3Opened". Changing a mapId therefore cuts a
// board off from its stored progress.
std::string Key(const DiceBoard& board, const char* suffix) {
    return fmt::format("DiceEventMap{}{}", board.mapId, suffix);
}

// An unfinished board wins over a new one, so reopening the screen cannot swap boards. A random
// one is picked only once each has been completed.
const DiceBoard& NextBoard(const std::vector<DiceBoard>& boards) {
    for (const DiceBoard& board : boards) {
        if (IsSet(Key(board, IS_CURRENT_MAP))) return board;
    }
    for (const DiceBoard& board : boards) {
        if (!IsSet(Key(board, OPENED))) return board;
    }
    return Random().Pick(boards);
}

}  // namespace

DiceEventMap DiceEventMap::Choose(const DiceBoards& boards) {
    DiceEventMap map(NextBoard(boards.diceEventMaps));
    Prefs().SetInt(Key(map.board, IS_CURRENT_MAP), 1);
    map.Init(boards.diceEventBoosters);
    return map;
}

// Totals must be worked out on both paths, as neither restoring nor placing fills them in.
void DiceEventMap::Init(const std::vector<int>& boosterKinds) {
    if (auto restored = Restore()) {
        saved = std::move(*restored);
    } else {
        PlaceRewards(boosterKinds);
    }
    UpdateTotalRewards();
}

// Null makes Init draw new rewards, which replace the stored text. That covers a board just opened
// as well as text that cannot be parsed.
std::optional<DiceEventCellsSavedData> DiceEventMap::Restore() const {
    const std::string text = Prefs().GetString(Key(board, SAVED_DATA));
    if (text.empty()) return std::nullopt;
    std::string error;
    auto restored = engine::json::Parse<DiceEventCellsSavedData>(text, &error);
    if (!restored) {
        engine::log::Error("Cannot read the rewards of dice board {}: {}", board.mapId, error);
        return std::nullopt;
    }
    // Ids index the board's cells when the icons are built, so entries that no longer fit the
    // board are dropped here.
    std::erase_if(restored->datas,
                  [this](const auto& entry) { return entry.id < 0 || entry.id >= std::ssize(board.diceEventCells); });
    return restored;
}

// Takes its own copy of the kinds because it shuffles and cuts the list. Each reward pops a cell
// off the shuffled list, so no cell gets two. At most 6 + 4 + 8 = 18 cells are taken, and
// DiceBoard::IsValid asks for that many.
void DiceEventMap::PlaceRewards(std::vector<int> boosterKinds) {
    Prefs().SetInt(Key(board, BASE_COIN_AMOUNT), Random().Range(MIN_BASE_COINS, MAX_BASE_COINS + 1));
    std::vector<int> free = board.FreeCells();
    Random().Shuffle(free);
    const auto place = [&](DiceEventCellSavedData reward) {
        reward.id = free.back();
        free.pop_back();
        saved.datas.push_back(reward);
    };

    for (int i = 0; i < DiceBoards::COIN_CELLS; ++i)
        place({.coinAmount = Random().Range(MIN_CELL_COINS, MAX_CELL_COINS + 1)});
    const int diceCells = Random().Range(DiceBoards::MIN_DICE_CELLS, DiceBoards::MAX_DICE_CELLS + 1);
    for (int i = 0; i < diceCells; ++i) place({.diceAmount = 1});
    Random().Shuffle(boosterKinds);
    boosterKinds.resize(DiceBoards::BOOSTER_KINDS);
    for (int i = 0; i < DiceBoards::BOOSTER_CELLS; ++i)
        place({.boosterId = Random().Pick(boosterKinds), .boosterAmount = 1});
    Save();
}

void DiceEventMap::Save() const {
    Prefs().SetString(Key(board, SAVED_DATA), engine::json::Write(saved));
}

// The stored position may lie beyond the end of this board, so it is held to the last cell.
int DiceEventMap::Position() const {
    return std::min(dice::CurrentPosition.Get(), int(board.diceEventCells.size()) - 1);
}

// With 30 cells the last is 29. From 27, a 2 lands on 29 and leaves the board open, while a 5
// stops at 29 and completes it.
DiceEventMap::Move DiceEventMap::Roll(int face, Die die) {
    const int last = int(board.diceEventCells.size()) - 1;
    Move move{.from = Position(), .completesBoard = Position() + face > last};
    move.landed = move.to = std::min(move.from + face, last);

    const int connected = board.diceEventCells[move.landed].idOfCellConnected;
    // A ladder leads to a higher id and carries either die; UNCONNECTED is below every id, so it
    // fails that test. A snake from 14 to 6 moves a normal die to 6 and leaves a bought one on 14.
    const bool isFollowed = connected > move.landed || (connected != DiceEventCell::UNCONNECTED && die == Die::Normal);
    if (isFollowed && !move.completesBoard) move.to = connected;
    dice::CurrentPosition.Set(move.to);
    CollectReward(move.to);

    if (move.completesBoard) {
        GetRewards();
        dice::NumberRound.Add(1);
        dice::CurrentPosition.Set(0);
        Prefs().SetInt(Key(board, OPENED), 1);
        Prefs().SetInt(Key(board, IS_CURRENT_MAP), 0);
    }
    return move;
}

// Dice are added at once, while coins and boosters only enter the totals. The isCollected mark
// makes a second visit worth nothing.
void DiceEventMap::CollectReward(int cellId) {
    const auto entry = std::ranges::find(saved.datas, cellId, &DiceEventCellSavedData::id);
    if (entry == saved.datas.end() || entry->isCollected) return;
    entry->isCollected = true;
    if (entry->diceAmount > 0) dice::NumberDice.Add(entry->diceAmount);
    Save();
    UpdateTotalRewards();
}

// Starts afresh, so repeated calls do not count twice. With 70 base coins, a collected 40 and an
// uncollected 35, gold is 110. Two boosters of one kind become one item with quantity 2.
void DiceEventMap::UpdateTotalRewards() {
    totals = {.gold = Prefs().GetInt(Key(board, BASE_COIN_AMOUNT))};
    for (const DiceEventCellSavedData& entry : saved.datas) {
        if (!entry.isCollected) continue;
        totals.gold += std::max(entry.coinAmount, 0);
        if (entry.boosterId <= 0 || entry.boosterAmount <= 0) continue;
        const auto listed = std::ranges::find(totals.items, entry.boosterId, &core::ItemsPack::itemId);
        if (listed == totals.items.end()) {
            totals.items.push_back({entry.boosterId, entry.boosterAmount});
        } else {
            listed->itemQuantity += entry.boosterAmount;
        }
    }
}

// Leaves totals untouched, because ShowRewardPanel still needs them after the payout.
void DiceEventMap::GetRewards() const {
    Prefs().SetString(Key(board, SAVED_DATA), "");
    Prefs().SetInt(Key(board, BASE_COIN_AMOUNT), 0);
    if (totals.gold > 0) {
        Data().AddGold(totals.gold);
        services::LogGoldFlow(services::FlowType::Source, REWARD_PLACE, totals.gold);
    }
    for (const auto& [id, amount] : totals.items) {
        Data().AddItem(id, amount);
        services::LogItemFlow(services::FlowType::Source, REWARD_PLACE, id, amount);
    }
    Data().SaveData(true);
}

void DiceEventMap::ShowRewardPanel() const {
    // GetRewards has already paid and logged these, so the panel is told to do neither.
    if (totals.gold > 0 || !totals.items.empty())
        economy::ShowReward(totals, {.logEvent = false, .claimReward = false});
}

}  // namespace events
