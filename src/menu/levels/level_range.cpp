#include "menu/levels/level_range.h"

#include <algorithm>

#include "menu/progress.h"

namespace menu {
namespace {

constexpr int VISIBLE_ROWS = 3;
constexpr int TOP_MARGIN = 14;

/// The level that looks next; beyond the last one while finished levels are replayed.
int Frontier(int chapter) {
    auto& store = core::RestaurantStore::Of(chapter);
    const int total = store.GetTotalLevelsPerRestaurant(chapter);
    const int reached = std::min(total, store.GetHighestLevel(chapter));
    const int next = store.GetNextLevel(chapter);
    if (reached < next) return next;
    return reached < 2 ? reached : total + 1;
}

}  // namespace

Segment CurrentSegment(int chapter) {
    auto& store = core::RestaurantStore::Of(chapter);
    const std::vector<int> ends = store.GetLevelProgressUnlock(chapter);
    if (ends.empty()) return {};

    const int highest = store.GetHighestLevel(chapter);
    std::size_t index = 0;
    while (index + 1 < ends.size() && ends[index] < highest) ++index;

    Segment segment{.end = ends[index], .nextEnd = ends[std::min(index + 1, ends.size() - 1)]};
    for (int level = 1; level <= segment.end; ++level) segment.keys += store.IsKeyGranted(chapter, level);
    return segment;
}

int ShownEnd(const Segment& segment) {
    const core::LevelPtr& last = Levels().lastestPassedLevel;
    const bool isKeyArriving = last && last->IsJustGrantKey();
    return segment.IsFull() && !isKeyArriving ? segment.nextEnd : segment.end;
}

int LevelToFocus(int chapter, int end) {
    auto& store = core::RestaurantStore::Of(chapter);
    const int next = store.GetNextLevel(chapter);
    const int keyLevel = store.GetFocusKeyLevel(chapter);
    return keyLevel <= next && next <= end ? next : std::min(keyLevel, end);
}

LevelLook LookOf(int chapter, int levelId) {
    const int frontier = Frontier(chapter);
    if (levelId == frontier) return LevelLook::Next;
    return levelId < frontier ? LevelLook::Passed : LevelLook::Locked;
}

int GetContentScrollPos(int level, int rows) {
    const int row = (level - 1) / LEVELS_PER_ROW;
    if (rows >= VISIBLE_ROWS && row >= rows - 2) return (rows - VISIBLE_ROWS) * ROW_HEIGHT + TOP_MARGIN;
    return row >= 2 ? (row - 1) * ROW_HEIGHT + TOP_MARGIN : 0;
}

}  // namespace menu
