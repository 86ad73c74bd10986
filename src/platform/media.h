#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics.h"

namespace platform {

/// Decodes a downloaded video or picture held in memory, without its sound. The bytes may be hostile: only plain
/// containers are read, nothing else is opened, and the size of a frame is capped.
class MediaDecoder {
public:
    struct Frame {
        std::shared_ptr<const engine::Bitmap> bitmap;
        double seconds = 0;  ///< when it is due
    };

    /// Null, with a warning in the log, for bytes that cannot be decoded.
    static std::unique_ptr<MediaDecoder> Open(std::string bytes);

    virtual ~MediaDecoder() = default;

    /// None at the end, or where the file is damaged.
    virtual std::optional<Frame> NextFrame() = 0;
};

/// Null for bytes that are no picture.
std::shared_ptr<const engine::Bitmap> DecodeImage(std::string bytes);

/// Plays a video into the image of its object, on real time. The last frame stays.
class VideoPlayer : public engine::Component {
public:
    void Play(std::string bytes);

private:
    void OnUpdate() override;

    std::unique_ptr<MediaDecoder> decoder;
    std::optional<MediaDecoder::Frame> next;
    double position = 0;
};

}  // namespace platform
