/*
 * Builds the puzzle panel: a clipped board with two pictures side by side in a carousel, the
 * arrows, the box bar and a hidden celebration page. The covers of both pictures go into one list,
 * in order of picture and then of place, and the panel controller addresses them by that index.
 * Visibility after the build is the controller's business.
 */
#include "events/puzzle/puzzle_view.h"

#include "engine/scroll_view.h"

namespace events {

using namespace engine;
using ui::Tone;

namespace {

constexpr int COLUMNS = 4;
// A picture is 4 columns by 2 rows of pieces: 4 * 220 = 880 and 2 * 220 = 440. Change one of these
// sizes and the others have to follow.
constexpr Vec2 PIECE_SIZE{220, 220}, PICTURE_SIZE{880, 440};
constexpr Vec2 BOARD_AT{0, 45};

// A gold card reaches 24 beyond the picture on each side, and a dark one on it reaches 5, which
// leaves a thin line around the picture.
Object& AddMount(Object& parent, Vec2 at) {
    Object& mount = ui::Card(parent, at, PICTURE_SIZE + Vec2{48, 48}, ui::Solid(Tone::Gold, 24));
    ui::Card(mount, {}, PICTURE_SIZE + Vec2{10, 10}, ui::Flat(ui::INK, 6));
    return mount;
}

void AddPicture(Object& pages, int picture, std::vector<PieceView>& pieces) {
    Object& page = AddMount(pages, {});
    ui::Picture(page, PuzzlePicture(picture));
    // Separate parents keep the kinds of cover apart, so bringing a block to the front reorders it
    // among the blocks and not among the flying pieces.
    Object& sockets = page.AddChild("sockets");
    Object& blocks = page.AddChild("blocks");
    Object& flying = page.AddChild("flying");
    for (int i = 0; i < PIECES_PER_PICTURE; ++i) {
        const Vec2 at = ui::GridPlace(i, PIECES_PER_PICTURE, COLUMNS, PIECE_SIZE);
        const auto part = [&](Object& parent, const std::string& name) -> Object& {
            return ui::Picture(parent, PUZZLE_LOOK.Art(name), at).GetObject();
        };
        // Sockets and covers use the same art in both pictures, numbered 0 to 7, but the face-up
        // pieces are numbered through: place 3 of picture 1 is "piece_11".
        pieces.push_back({.socket = part(sockets, fmt::format("socket_{}", i)),
                          .block = part(blocks, fmt::format("cover_{}", i)),
                          .willOpen = ui::Animate(part(blocks, "next").Named("next_piece"), "Pulse"),
                          .open = part(flying, fmt::format("piece_{}", picture * PIECES_PER_PICTURE + i))});
    }
}

void AddCelebration(Object& root, PuzzleView& view) {
    view.celebration = root.AddChild("puzzle_celebration").FillParent();
    Object& page = *view.celebration;
    page.z = -4;
    ui::Dim(page).Named("Veil");
    ui::Rays(page, {}, 1500);
    // Left without a picture here; Celebrate sets the completed one before it shows the page.
    view.completedPicture = ui::Picture(AddMount(page, {0, 10}), {});
    ui::Ribbon(page, "puzzle_complete"_tr, {0, 400}, 880, Tone::Gold);
    view.continueInImageReward = ui::TextButton(page, "puzzle_continue", "event_continue"_tr, {0, -400});
    SetActive(view.continueInImageReward, false);
    page.SetActive(false);
}

}  // namespace

std::string PuzzlePicture(int picture) {
    return PUZZLE_LOOK.Art(fmt::format("picture_{}", picture));
}

PuzzleView BuildPuzzleView(Object& root, int boxCount) {
    PuzzleView view{.frame = BuildEventFrame(root, PUZZLE_LOOK, {.countdown = {0, 328}, .go = {470, -318}})};
    Object& body = *view.frame.mainLayer;

    Object& window = body.AddChild("puzzle_board", BOARD_AT, {1270, 740});
    // Keeps the neighbouring picture from showing outside the board.
    window.clipsChildren = true;
    Object& pages = window.AddChild("puzzle_pictures", {}, {1270, 490});
    // Ascending order is required, as it makes the index in view.pieces equal to picture * 8 +
    // place.
    for (int picture = 0; picture < PUZZLE_PICTURES; ++picture) AddPicture(pages, picture, view.pieces);
    view.pictures = pages.Add<Carousel>(1150);
    view.previous = ui::IconButton(body, "puzzle_previous", "icons/arrow_left", BOARD_AT - Vec2{550, 0}, Tone::Purple);
    view.next = ui::IconButton(body, "puzzle_next", "icons/arrow_right", BOARD_AT + Vec2{550, 0}, Tone::Purple);

    view.bar = BuildBoxBar(body, {-165, -315}, PUZZLE_LOOK, boxCount);
    // Added to the root and not to the body, and after the rest, so the celebration can cover the
    // whole panel.
    AddCelebration(root, view);
    return view;
}

}  // namespace events
