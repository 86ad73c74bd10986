#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_set>

namespace platform::render {

/// Stands for the values that it was made of. At 64 bits, two that differ never meet in practice.
using Key = std::uint64_t;

/// Of strings and of plain values without padding.
template <class... Parts>
Key KeyOf(const Parts&... parts) {
    Key key = 0;
    const auto add = [&]<class T>(const T& part) {
        std::string_view bytes(reinterpret_cast<const char*>(&part), sizeof part);
        if constexpr (std::is_convertible_v<const T&, std::string_view>) bytes = part;
        key = (key ^ key >> 29) * 0x9E3779B97F4A7C15 + std::hash<std::string_view>{}(bytes);
    };
    (add(parts), ...);
    return key;
}

/// Draw commands have no identity, so what stands still is told from what moves by seeing it in two frames running.
class FrameMemory {
public:
    /// Notes the key for the next frame, and says whether the previous frame had it.
    bool Repeats(Key key) {
        current.insert(key);
        return previous.contains(key);
    }

    void NextFrame() {
        previous.swap(current);
        current.clear();
    }

private:
    std::unordered_set<Key> previous, current;
};

}  // namespace platform::render
