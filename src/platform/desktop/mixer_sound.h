#pragma once

#include <memory>

#include "engine/assets.h"
#include "platform/sound.h"

namespace platform {

/// The desktop's loudspeaker. Without a sound device it stays silent.
class MixerSound : public Sound {
public:
    explicit MixerSound(const engine::Assets& assets);
    ~MixerSound() override;

    bool HasDevice() const { return mixer != nullptr; }

    void PlayEffect(const std::string& name, float gain) override;
    void PlayMusic(const std::string& name, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;

private:
    struct Mixer;

    const engine::Assets& assets;
    std::unique_ptr<Mixer> mixer;  ///< null without a device
};

}  // namespace platform
