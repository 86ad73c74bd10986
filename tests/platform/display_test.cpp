#include "platform/desktop/display.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace engine {

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

}  // namespace engine

namespace platform {
namespace {

using namespace engine;

constexpr Color RED = Color::Hex(0xFF0000), GREEN = Color::Hex(0x00FF00), BLUE = Color::Hex(0x0000FF);
constexpr Color BLACK = Color::Hex(0);

/// Two pictures of 100 x 100: "flag" is blue with a red top left quarter, and "dot" is a white disc.
class TwoPictures : public Assets {
public:
    bool Exists(const std::string& path) const override { return files.contains(path); }
    std::vector<std::string> List(const std::string&) const override { return {}; }
    std::optional<std::string> Read(const std::string& path) const override {
        ++reads;
        return Exists(path) ? std::optional(files.at(path)) : std::nullopt;
    }

    mutable int reads = 0;

private:
    const std::map<std::string, std::string> files{
        {"art/flag.svg", R"(<svg stroke-width="5" width="100" height="100"><rect width="100" height="100" fill="#00f"/>
                            <rect width="50" height="50" fill="#f00"/></svg>)"},
        {"art/dot.svg", R"(<svg viewBox="-50 -50 100 100"><circle r="40" fill="#fff"/></svg>)"},
        {"art/broken.svg", "<svg"}};
};

/// A canvas of 400 x 400 at one pixel to the unit, with a bar of 50 pixels on each side.
class DisplayTest : public testing::Test {
protected:
    static constexpr int WIDTH = 500, HEIGHT = 400;

    static DrawCommand Command(decltype(DrawCommand::shape) shape, Affine transform = {}) {
        return {std::move(shape), transform, Rect::Around({}, {9999, 9999})};
    }

    void Show(std::vector<DrawCommand> commands) {
        display->Present({{400, 400}, std::move(commands)});
        shot = display->Capture();
    }

    Color At(Vec2 point) const {
        const std::uint8_t* pixel = &shot.pixels[4 * (int(HEIGHT / 2 - point.y) * WIDTH + int(WIDTH / 2 + point.x))];
        return {pixel[0], pixel[1], pixel[2]};
    }

    /// The box around the pixels of a colour.
    Rect Where(Color color) const {
        Rect box{{WIDTH, HEIGHT}, {-WIDTH, -HEIGHT}};
        for (float y = HEIGHT / 2; y > -HEIGHT / 2; --y) {
            for (float x = -WIDTH / 2; x < WIDTH / 2; ++x) {
                if (At({x, y}) != color) continue;
                box.min = {std::min(box.min.x, x), std::min(box.min.y, y - 1)};
                box.max = {std::max(box.max.x, x + 1), std::max(box.max.y, y)};
            }
        }
        return box;
    }

    TwoPictures assets;
    std::unique_ptr<OffscreenDisplay> display = OpenOffscreenDisplay(assets, WIDTH, HEIGHT);
    Bitmap shot;
    std::vector<std::string> errors;
    log::Listener listener{[this](log::Level, const std::string& line) { errors.push_back(line); }};
};

TEST_F(DisplayTest, PlacesFitsAndFillsPictures) {
    const auto filled = [](Fill::Kind kind) { return PictureShape{.name = "flag", .fill = {kind, 0.3f}}; };
    const auto fitted = [](Fit fit) { return PictureShape{.name = "flag", .size = {200, 50}, .fit = fit}; };
    const struct {
        const char* what;
        DrawCommand command;
        Rect red;
    } cases[] = {
        {"own size", Command(PictureShape{"flag"}), {{-50, 0}, {0, 50}}},
        {"turned", Command(PictureShape{"flag"}, Affine::Of({}, 90)), {{-50, -50}, {0, 0}}},
        {"flipped", Command(PictureShape{"flag"}, Affine::Of({10, 20}, 0, {-2, 1})), {{10, 20}, {110, 70}}},
        {"large enough for bands",
         Command(PictureShape{"flag"}, Affine::Of({0, -70}, 0, {7, 7})),
         {{-200, -70}, {0, 200}}},
        {"contained", Command(fitted(Fit::Contain)), {{-25, 0}, {0, 25}}},
        {"covering", Command(PictureShape{"flag", {}, {200, 40}, Fit::Cover}), {{-100, 0}, {0, 20}}},
        {"stretched", Command(fitted(Fit::Stretch)), {{-100, 0}, {0, 25}}},
        {"from the left", Command(filled(Fill::Kind::LeftToRight)), {{-50, 0}, {-20, 50}}},
        {"from the top", Command(filled(Fill::Kind::TopToBottom)), {{-50, 20}, {0, 50}}},
        {"clipped", {PictureShape{"flag"}, {}, {{-10, -99}, {99, 30}}}, {{-10, 0}, {0, 30}}},
        {"behind the bars", Command(PictureShape{"flag"}, Affine::Of({-180, 0})), {{-200, 0}, {-180, 50}}},
    };
    for (const auto& [what, command, red] : cases) {
        Show({command});
        Show({command});
        EXPECT_LE(Distance(Where(RED).min, red.min) + Distance(Where(RED).max, red.max), 3) << what;
    }

    Show({Command(filled(Fill::Kind::Clockwise))});
    EXPECT_EQ(At({40, -5}), BLUE);
    EXPECT_EQ(At({20, -20}), BLACK);
    EXPECT_EQ(At({-20, 20}), BLACK);

    Show({Command(PictureShape{"dot", {}, {300, 100}, Fit::Sliced, 49})});
    EXPECT_EQ(At({137, 0}), WHITE);
    EXPECT_EQ(At({-100, 37}), WHITE);
    EXPECT_EQ(At({135, 35}), BLACK);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DisplayTest, BlendsTintsAndGreysWithoutDarkFringes) {
    const DrawCommand paper = Command(BoxShape{{WHITE}, {400, 400}});
    Show({paper, Command(PictureShape{"dot"}, Affine::Of({0.3f, 0.6f}, 17, {1.3f, 0.9f}))});
    for (float x = -70; x < 70; ++x) ASSERT_GE(At({x, 10}).r, 253) << x;

    DrawCommand half = Command(PictureShape{.name = "dot", .tint = RED}, Affine::Of({-100, 0}));
    half.alpha = 0.5f;
    DrawCommand grey = Command(PictureShape{"flag"});
    grey.greyed = true;
    const auto photo = std::make_shared<Bitmap>(Bitmap{1, 2, {0, 255, 0, 255, 9, 9, 9, 0}});
    Show({paper, half, grey, Command(PictureShape{.bitmap = photo, .size = {99, 99}}, Affine::Of({120, 0}))});
    EXPECT_GE(At({-100, 0}).r, 254);
    EXPECT_NEAR(At({-100, 0}).g, 128, 2);
    EXPECT_EQ(At({-20, 20}), Color::Hex(0x4C4C4C));
    EXPECT_EQ(At({120, 40}), GREEN);
    EXPECT_EQ(At({120, -40}), WHITE);
}

TEST_F(DisplayTest, DrawsBoxesAlikeUprightAndTurned) {
    for (const float degrees : {0.f, 0.1f}) {
        Show({Command(BoxShape{{RED, BLUE, 40, GREEN, 10}, {200, 100}}, Affine::Of({}, degrees))});
        EXPECT_EQ(At({95, 45}), BLACK);
        EXPECT_EQ(At({95, 0}), GREEN);
        EXPECT_EQ(At({-50, 45}), GREEN);
        EXPECT_GT(At({0, 30}).r, 190);
        EXPECT_GT(At({85, -10}).b, 140);
    }
}

TEST_F(DisplayTest, APoppingPictureIsRasterisedAFewTimesAndEndsSharp) {
    const auto scaled = [](float scale) { return Command(PictureShape{"flag"}, Affine::Of({}, 0, {scale, scale})); };
    for (int frame = 1; frame <= 60; ++frame) Show({scaled(frame * 0.02f)});
    EXPECT_LE(assets.reads, 7);

    Show({scaled(1.2f)});
    EXPECT_EQ(Where(RED), (Rect{{-60, 0}, {0, 60}}));
    const int settled = assets.reads;
    Show({scaled(1), scaled(1.2f)});
    EXPECT_EQ(assets.reads, settled);
}

TEST_F(DisplayTest, SurvivesDegenerateTransformsAndSizes) {
    for (const float odd : {0.f, -1.f, 1e-9f, 1e9f, NAN, INFINITY}) {
        for (const Affine& transform :
             {Affine::Of({odd, 0}, 30), Affine::Of({}, 30, {odd, 1}), Affine::Of({}, 0, {1, odd})}) {
            Show({Command(PictureShape{"flag"}, transform), Command(BoxShape{{RED, RED, 9}, {50, 50}}, transform),
                  Command(TextShape{"Hi", {20, WHITE, RED, 3}}, transform), Command(BoxShape{{RED}, {odd, 9}}),
                  Command(PictureShape{.name = "dot", .fill = {Fill::Kind::Clockwise, odd}}),
                  Command(BoxShape{{GREEN}, {400, 400}})});
            EXPECT_EQ(Where(GREEN), Rect::Around({}, {400, 400})) << odd;
        }
    }
}

TEST_F(DisplayTest, KeepsTextInsideItsBox) {
    const struct {
        const char* text;
        Vec2 box;
        float leastHeight;
    } cases[] = {
        {"HELLO", {300, 46}, 27},
        {"Shrinks to fit one line", {300, 46}, 15},
        {"Wraps between its several words", {220, 150}, 90},
        {"在时间结束之前为所有顾客提供服务。", {250, 150}, 110},
        {"Tiếng Привет\n한국어 日本語", {380, 100}, 75},
        {"0123456789012345678901234567890123456789", {300, 100}, 40},
    };
    for (const auto& [text, box, leastHeight] : cases) {
        Show({Command(TextShape{text, {40}, box})});
        const Rect ink = Where(WHITE);
        EXPECT_EQ(ink.Intersection(Rect::Around({}, box)), ink) << text;
        EXPECT_GE(ink.Size().y, leastHeight) << text;
        EXPECT_NEAR(ink.Centre().y, 0, 6) << text;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(DisplayTest, OutlinesColoursAlignsAndLiftsText) {
    TextShape text{"<b>H</b><color=#ff0000><size=80>H</size></color></i>", {40, WHITE, BLUE, 6, Align::Left}};
    Show({Command(text)});
    const Rect plain = Where(WHITE), large = Where(RED);
    EXPECT_NEAR(plain.min.x, 3, 3);
    EXPECT_NEAR(large.Size().y, 2 * plain.Size().y, 3);
    EXPECT_NEAR(Where(BLUE).max.y, large.max.y + 6, 1);
    EXPECT_NEAR(Where(BLUE).max.x, large.max.x + 6, 1);

    text.glyphOffsets = {0, 25};
    Show({Command(text)});
    EXPECT_NEAR(Where(WHITE).min.y, plain.min.y, 1);
    EXPECT_NEAR(Where(RED).min.y, large.min.y + 25, 1);
}

TEST_F(DisplayTest, LogsEachFaultOnce) {
    const std::pair<DrawCommand, const char*> cases[] = {
        {Command(PictureShape{"absent"}), "absent"},
        {Command(PictureShape{"broken"}), "broken"},
        {Command(TextShape{"a\U0010FFFDb"}), "U+10FFFD"},
        {Command(TextShape{"Far too much text for this", {40}, {100, 46}}), "Far too much"},
        {Command(TextShape{"One line only", {.size = 40, .wraps = false}, {100, 300}}), "One line only"},
    };
    for (const auto& [command, mention] : cases) {
        errors.clear();
        Show({command, command});
        Show({command});
        ASSERT_EQ(errors.size(), 1u) << mention;
        EXPECT_NE(errors[0].find(mention), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace platform
