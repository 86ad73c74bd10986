#pragma once

#include "core/config/level_data.h"

/// Which levels a list shows and how they look. These hold for main and event restaurants alike.
namespace menu {

inline constexpr int LEVELS_PER_ROW = 3;
inline constexpr int ROW_HEIGHT = 227;

/// The stretch of levels, closed by a key box, that holds the player's highest star.
struct Segment {
    int chapter = 0;
    int end = 0;
    int nextEnd = 0;  ///< the same as `end` for the last segment
    int keys = 0;     ///< granted by levels 1 to `end`

    bool IsFull() const { return keys >= end; }
    bool IsLast() const { return nextEnd == end; }
};

Segment CurrentSegment(int chapter);

/// The last level that a main restaurant lists: a full segment gives way to the next once its box has been opened.
int ShownEnd(const Segment& segment);

/// After the home screen has credited a win: when its key has filled the segment, the box stays until it is opened,
/// also through a restart. The caller saves in the same frame.
void KeepFilledBox(const core::LevelData& won);
/// To be called in the frame that pays the box.
void ForgetFilledBox(int chapter);

/// The level to select in a list that ends at `end`.
int LevelToFocus(int chapter, int end);

enum class LevelLook { Passed, Next, Locked };

LevelLook LookOf(int chapter, int levelId);

/// How far a list of that many rows scrolls to show a level.
int GetContentScrollPos(int level, int rows);

}  // namespace menu
