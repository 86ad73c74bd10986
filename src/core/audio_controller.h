#pragma once

#include <string>

#include "core/service.h"
#include "ui/feedback.h"

namespace core {

/// Music, effects and vibration, each behind a switch that the player keeps. Clips go by their bare names, and an
/// empty name plays nothing.
class AudioController : public Service<AudioController, LaterCopy::StaysInert>, public ui::Feedback {
public:
    bool Music() const;
    void SetMusic(bool on);
    bool SFX() const;
    void SetSFX(bool on);
    bool Vibration() const;
    void SetVibration(bool on);
    /// Reads the switches from the preferences again.
    void ResetSound();

    void PlaySfx(const std::string& clip) override;
    void PlaySfxBuff(const std::string& clip, float scale);
    void PlayMusic(const std::string& clip, bool isLoop = true);
    void PauseMusic();
    void UnPauseMusic();
    void Vibrate();

private:
    void OnRegister() override { ResetSound(); }
    void StartMusic();

    std::string musicClip;
    bool musicLoops = false;
    bool isMusicMute = false;
    bool isSfxMute = false;
};

/// Short for `AudioController::Instance().PlaySfx`.
void PlaySfx(const std::string& clip);

}  // namespace core
