/*
 * Shows decoded frames: DecodeImage takes just the first one, while VideoPlayer holds one frame
 * ahead and shows it once its time has come.
 */
#include "platform/media.h"

#include "engine/world.h"

namespace platform {

std::shared_ptr<const engine::Bitmap> DecodeImage(std::string bytes) {
    const auto decoder = MediaDecoder::Open(std::move(bytes));
    const auto frame = decoder ? decoder->NextFrame() : std::nullopt;
    return frame ? frame->bitmap : nullptr;
}

void VideoPlayer::Play(std::string bytes) {
    decoder = MediaDecoder::Open(std::move(bytes));
    next = decoder ? decoder->NextFrame() : std::nullopt;
    // Starts at the first frame's own time, so a video whose times begin at 5 seconds does not
    // wait.
    position = next ? next->seconds : 0;
}

void VideoPlayer::OnUpdate() {
    constexpr int MOST_FRAMES_AT_ONCE = 3;  // a video that claims a huge frame rate must not stall the game
    auto* image = GetObject().Get<engine::Image>();
    position += engine::Time().realDelta;
    // With 5 frames due, 3 are taken now and the rest in the next update.
    for (int shown = 0; image && next && next->seconds <= position && shown < MOST_FRAMES_AT_ONCE; ++shown) {
        image->bitmap = next->bitmap;
        next = decoder->NextFrame();
    }
}

}  // namespace platform
