/*
 * Turns marked-up text into letters that carry their own colour, size and strike-through.
 * ParseRichText decodes the text and walks it once, offering whatever stands between a '<' and the
 * next '>' to OpenTags. That either takes it as a tag and changes its state, or declines it, and
 * then the '<' is kept like any other character. Each kept character is dressed in the state of
 * that moment, so a tag affects only what follows it.
 */
#include "platform/desktop/render/rich_text.h"

#include "engine/string_tools.h"

namespace platform::render {
namespace {

using engine::Color;

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF}, {"grey", 0x808080}, {"red", 0xE8382F},    {"orange", 0xFF9420},
    {"yellow", 0xFFDD33}, {"green", 0x3FA535}, {"blue", 0x2F80E0}, {"purple", 0x9B4FD0}, {"brown", 0x8A5230},
};
constexpr double LARGEST_SIZE = 1000;

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (value == name) return Color::Hex(rgb);
    }
    return Color::Parse(value);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    // The text's own style lies at the bottom of both stacks and is never popped, so back() always
    // has something to return.
    explicit OpenTags(const engine::TextStyle& style) : colors{style.color}, sizes{style.size} {}

    Letter Dress(char32_t code) const { return {code, colors.back(), sizes.back(), struck}; }

    /// Takes what stands between the brackets, and says whether it was a tag. A bad value changes nothing.
    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string value =
            equals == tag.npos ? "" : engine::ReplaceAll(std::string(tag.substr(equals + 1)), "\"", "");
        if (name == "color") {
            // A bad value pushes the current colour again, so that the closing tag still has an
            // entry of its own to pop.
            colors.push_back(ParseColor(value).value_or(colors.back()));
        } else if (name == "size") {
            const double size = engine::ParseDouble(value).value_or(0);
            sizes.push_back(size > 0 && size <= LARGEST_SIZE ? float(size) : sizes.back());
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag == "s" || tag == "/s") {
            struck = tag == "s";
        } else {
            // Bold, italic and unknown closing tags vanish without effect, while an unknown
            // opening tag such as <x> stays visible.
            return tag == "b" || tag == "i" || tag.starts_with('/');
        }
        return true;
    }

private:
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool struck = false;
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, const engine::TextStyle& style) {
    const std::u32string codes = engine::DecodeUtf8(text);
    OpenTags tags(style);
    std::vector<Letter> letters;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::size_t end = codes[i] == '<' ? codes.find('>', i) : codes.npos;
        if (end != codes.npos && tags.Apply(engine::ToLower(engine::EncodeUtf8(codes.substr(i + 1, end - i - 1))))) {
            i = end;
        } else if (codes[i] == '\t') {
            letters.push_back(tags.Dress(' '));
        } else if (codes[i] >= ' ' || codes[i] == '\n') {
            // Other control characters, such as '\r', are dropped.
            letters.push_back(tags.Dress(codes[i]));
        }
    }
    return letters;
}

}  // namespace platform::render
