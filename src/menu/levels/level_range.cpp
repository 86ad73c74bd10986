/*
 * Turns a restaurant's stored progress into what its level list needs: where the list ends, which
 * level gets the focus, how each level looks and how far to scroll. Results are worked out afresh
 * on each call. The one thing kept here is a preference per chapter with the end of a segment
 * whose full box is still unopened: KeepFilledBox writes it, ShownEnd reads it and ForgetFilledBox
 * removes it.
 */
#include "menu/levels/level_range.h"

#include <algorithm>

#include "core/pref_keys.h"
#include "menu/progress.h"
#include "platform/preferences.h"

namespace menu {
namespace {

constexpr int VISIBLE_ROWS = 3;
constexpr int TOP_MARGIN = 14;

std::string FilledBoxKey(int chapter) {
    return core::pref::FULL_KEY_BOX_PREFIX + std::to_string(chapter);
}

/// The level that looks next; beyond the last one while finished levels are replayed.
int Frontier(int chapter) {
    auto& store = core::RestaurantStore::Of(chapter);
    const int total = store.GetTotalLevelsPerRestaurant(chapter);
    const int reached = std::min(total, store.GetHighestLevel(chapter));
    const int next = store.GetNextLevel(chapter);
    // With 40 levels, a highest level of 7 and 8 as the next, the frontier is 8. With all 40
    // reached and 12 next for replay it is 41, so LookOf finds every level passed.
    if (reached < next) return next;
    return reached < 2 ? reached : total + 1;
}

}  // namespace

Segment CurrentSegment(int chapter) {
    auto& store = core::RestaurantStore::Of(chapter);
    const std::vector<int> ends = store.GetLevelProgressUnlock(chapter);
    if (ends.empty()) return {};

    const int highest = store.GetHighestLevel(chapter);
    // For ends of 10, 20 and 30, a highest level of 10 stays in the first segment and 11 moves to
    // the second, with end 20 and nextEnd 30. Past the last end the last segment is kept.
    std::size_t index = 0;
    while (index + 1 < ends.size() && ends[index] < highest) ++index;

    Segment segment{.chapter = chapter, .end = ends[index], .nextEnd = ends[std::min(index + 1, ends.size() - 1)]};
    for (int level = 1; level <= segment.end; ++level) segment.keys += store.IsKeyGranted(chapter, level);
    return segment;
}

int ShownEnd(const Segment& segment) {
    const core::LevelPtr& last = Levels().lastestPassedLevel;
    const bool isKeyArriving = last && last->IsJustGrantKey();
    const bool isBoxWaiting = platform::Prefs().GetInt(FilledBoxKey(segment.chapter)) == segment.end;
    return segment.IsFull() && !isKeyArriving && !isBoxWaiting ? segment.nextEnd : segment.end;
}

void KeepFilledBox(const core::LevelData& won) {
    const Segment segment = CurrentSegment(won.chapter);
    // A last segment is not remembered, since no further one could take its place in the list.
    if (won.IsJustGrantKey() && won.id <= segment.end && segment.IsFull() && !segment.IsLast())
        platform::Prefs().SetInt(FilledBoxKey(won.chapter), segment.end);
}

void ForgetFilledBox(int chapter) {
    platform::Prefs().DeleteKey(FilledBoxKey(chapter));
}

int LevelToFocus(int chapter, int end) {
    auto& store = core::RestaurantStore::Of(chapter);
    const int next = store.GetNextLevel(chapter);
    const int keyLevel = store.GetFocusKeyLevel(chapter);
    // In a list that ends at 10, key level 5 and next level 8 give 8. If the next level is 11,
    // beyond the list, the focus falls back to 5.
    return keyLevel <= next && next <= end ? next : std::min(keyLevel, end);
}

LevelLook LookOf(int chapter, int levelId) {
    const int frontier = Frontier(chapter);
    if (levelId == frontier) return LevelLook::Next;
    return levelId < frontier ? LevelLook::Passed : LevelLook::Locked;
}

int GetContentScrollPos(int level, int rows) {
    const int row = (level - 1) / LEVELS_PER_ROW;
    // Rows count from 0. In a list of 7 rows, level 10 is in row 3 and scrolls to 2 * 227 + 14 =
    // 468, one row above it staying visible. Rows 5 and 6 share the end position, 4 * 227 + 14 =
    // 922.
    if (rows >= VISIBLE_ROWS && row >= rows - 2) return (rows - VISIBLE_ROWS) * ROW_HEIGHT + TOP_MARGIN;
    return row >= 2 ? (row - 1) * ROW_HEIGHT + TOP_MARGIN : 0;
}

}  // namespace menu
