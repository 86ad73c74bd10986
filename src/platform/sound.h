#pragma once

#include <string>

namespace platform {

/// The loudspeaker: overlapping effects from audio/sfx/ and one piece of music from audio/music/, by bare name.
/// A missing clip is a logged error.
class Sound {
public:
    virtual ~Sound() = default;

    /// A gain above 1 is louder, up to the device's limit.
    virtual void PlayEffect(const std::string& name, float gain) = 0;
    virtual void PlayMusic(const std::string& name, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
};

}  // namespace platform
