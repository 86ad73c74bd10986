#pragma once

#include "events/common/box_bar_view.h"

namespace engine {
class Carousel;
}

namespace events {

inline constexpr EventLook PUZZLE_LOOK{
    "puzzle", "event_icons/puzzle", ui::Tone::Purple, {"icons/star", "event_icons/puzzle", "events/boxes/open_3"}};

inline constexpr int PUZZLE_PICTURES = 2, PIECES_PER_PICTURE = 8, PUZZLE_PIECES = PUZZLE_PICTURES * PIECES_PER_PICTURE;

/// What lies over one piece of a picture. With all of it hidden, that piece of the picture shows.
struct PieceView {
    Ref<Object> socket;  ///< the empty place
    Ref<Object> block;   ///< the face-down piece on it
    Ref<Object> willOpen;
    Ref<Object> open;  ///< the face-up piece as it flies in
};

struct PuzzleView {
    EventFrame frame;
    BoxBarView bar;
    Ref<engine::Carousel> pictures;
    Ref<engine::Button> previous, next;
    std::vector<PieceView> pieces;

    Ref<Object> celebration;
    Ref<engine::Image> completedPicture;
    Ref<engine::Button> continueInImageReward;
};

PuzzleView BuildPuzzleView(Object& root, int boxCount);
std::string PuzzlePicture(int picture);

}  // namespace events
