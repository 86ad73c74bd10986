/*
 * Keeps the three switches as preferences and passes playback on to the platform sound. Music and
 * effects go by cached mute flags, which the setters and `ResetSound` refresh, while vibration is
 * read from the preferences at every call. The last requested clip is remembered, so music that
 * was asked for while muted starts once the switch is turned on.
 */
#include "core/audio_controller.h"

#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/sound.h"

namespace core {
namespace {

constexpr const char* MUSIC_KEY = "music_audio";
constexpr const char* SFX_KEY = "sfx_audio";
constexpr const char* VIBRATION_KEY = "vibrations";

bool IsOn(const char* key) {
    // A switch that was never stored counts as on; a stored value other than 1 counts as off.
    return platform::Prefs().GetInt(key, 1) == 1;
}

platform::Sound& Speaker() {
    return engine::Use<platform::Sound>();
}

}  // namespace

bool AudioController::Music() const {
    return IsOn(MUSIC_KEY);
}

void AudioController::SetMusic(bool on) {
    platform::Prefs().SetInt(MUSIC_KEY, on);
    isMusicMute = !on;
    // Stopping leaves `musicClip` in place, so turning the music on again has something to start.
    on ? StartMusic() : Speaker().StopMusic();
}

bool AudioController::SFX() const {
    return IsOn(SFX_KEY);
}

void AudioController::SetSFX(bool on) {
    platform::Prefs().SetInt(SFX_KEY, on);
    isSfxMute = !on;
}

bool AudioController::Vibration() const {
    return IsOn(VIBRATION_KEY);
}

void AudioController::SetVibration(bool on) {
    platform::Prefs().SetInt(VIBRATION_KEY, on);
}

void AudioController::ResetSound() {
    isMusicMute = !Music();
    isSfxMute = !SFX();
}

void AudioController::PlaySfx(const std::string& clip) {
    PlaySfxBuff(clip, 1);
}

void AudioController::PlaySfxBuff(const std::string& clip, float scale) {
    if (!isSfxMute && !clip.empty()) Speaker().PlayEffect(clip, scale);
}

void AudioController::PlayMusic(const std::string& clip, bool isLoop) {
    musicClip = clip;
    musicLoops = isLoop;
    if (!isMusicMute) StartMusic();
}

void AudioController::PauseMusic() {
    Speaker().PauseMusic();
}

void AudioController::UnPauseMusic() {
    Speaker().ResumeMusic();
}

void AudioController::Vibrate() {
    if (Vibration()) platform::GetDevice().Vibrate();
}

void AudioController::StartMusic() {
    // An empty clip name silences whatever was playing instead of leaving the previous clip
    // running.
    musicClip.empty() ? Speaker().StopMusic() : Speaker().PlayMusic(musicClip, musicLoops);
}

void PlaySfx(const std::string& clip) {
    AudioController::Instance().PlaySfx(clip);
}

}  // namespace core
