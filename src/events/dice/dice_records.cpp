/*
 * Reads the dice boards and special rewards from the built-in configuration and describes the
 * records for JSON. The same Describe mechanism serves the configuration and the saved cell
 * rewards, so a changed field name affects stored progress too. The IsValid checks state what the
 * map relies on when it picks a board and places rewards without testing again.
 */
#include "events/dice/dice_records.h"

#include <fmt/core.h>

#include "core/config/config_text.h"
#include "events/common/event_keys.h"

namespace events {
namespace {

std::string ReceivedKey(int id) {
    return fmt::format("DiceEventSpecialReward{}HasBeenReceived", id);
}

}  // namespace

void DiceEventCell::Describe(engine::json::Fields& field) {
    field("at", at)("idOfCellConnected", idOfCellConnected)("pathToCellConnected", pathToCellConnected);
}

void DiceBoard::Describe(engine::json::Fields& field) {
    field("mapId", mapId)("picture", picture)("diceEventCells", diceEventCells);
}

// Counting from 1 leaves out the start. On five cells where 2 leads to 4, the result is 1, 3 and
// 4: the far end of a ladder or snake may hold a reward.
std::vector<int> DiceBoard::FreeCells() const {
    std::vector<int> cells;
    for (int id = 1; id < std::ssize(diceEventCells); ++id) {
        if (diceEventCells[id].idOfCellConnected == DiceEventCell::UNCONNECTED) cells.push_back(id);
    }
    return cells;
}

// Connections must be -1 or an index on the board. The 18 free cells asked for are the most that
// PlaceRewards can use, so a board needs at least 19 cells with the start.
bool DiceBoard::IsValid() const {
    const auto leadsOnBoard = [this](const DiceEventCell& cell) {
        return cell.idOfCellConnected >= DiceEventCell::UNCONNECTED &&
               cell.idOfCellConnected < std::ssize(diceEventCells);
    };
    return std::ranges::all_of(diceEventCells, leadsOnBoard) &&
           std::ssize(FreeCells()) >= DiceBoards::COIN_CELLS + DiceBoards::MAX_DICE_CELLS + DiceBoards::BOOSTER_CELLS;
}

DiceBoards DiceBoards::Load() {
    return core::ConfigText("dice_boards").Parse<DiceBoards>();
}

void DiceBoards::Describe(engine::json::Fields& field) {
    field("diceEventMaps", diceEventMaps)("diceEventBoosters", diceEventBoosters);
}

// NextBoard needs a board to return, and PlaceRewards cuts the boosters to three kinds; a shorter
// list would be padded with id 0.
bool DiceBoards::IsValid() const {
    return !diceEventMaps.empty() && std::ranges::all_of(diceEventMaps, &DiceBoard::IsValid) &&
           std::ssize(diceEventBoosters) >= BOOSTER_KINDS;
}

void DiceEventCellSavedData::Describe(engine::json::Fields& field) {
    field("id", id)("isCollected", isCollected)("coinAmount", coinAmount)("diceAmount", diceAmount);
    field("boosterId", boosterId)("boosterAmount", boosterAmount);
}

void DiceEventCellsSavedData::Describe(engine::json::Fields& field) {
    field("datas", datas);
}

std::vector<DiceEventSpecialReward> DiceEventSpecialReward::LoadAll() {
    return core::ConfigText("dice_special_rewards").Parse<std::vector<DiceEventSpecialReward>>();
}

void DiceEventSpecialReward::Describe(engine::json::Fields& field) {
    field("id", id)("numberRoundsRequired", numberRoundsRequired)("coinAmount", coinAmount)("rubyAmount", rubyAmount);
    field("unlimitEnergyTime", unlimitEnergyTime)("itemIds", itemIds)("itemAmounts", itemAmounts);
}

economy::Reward DiceEventSpecialReward::Goods() const {
    economy::Reward goods{.gold = coinAmount, .ruby = rubyAmount, .energyMinutes = unlimitEnergyTime};
    return goods.WithItems(itemIds, itemAmounts);
}

// The mark hangs on the id alone, so ids must be distinct, and giving a reward a new id makes it
// collectable again.
bool DiceEventSpecialReward::RewardHasBeenReceived() const {
    return IsSet(ReceivedKey(id));
}

void DiceEventSpecialReward::MarkReceived() const {
    platform::Prefs().SetInt(ReceivedKey(id), 1);
}

}  // namespace events
