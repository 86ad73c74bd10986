#include "platform/desktop/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <unordered_map>

#include "engine/log.h"
#include "platform/desktop/handle.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100, STEREO = 2, BUFFER_SAMPLES = 1024;
constexpr int VOICES = 24;
/// Shares of full volume. They leave room for effects to overlap, and for a gain above 1.
constexpr float EFFECT_LEVEL = 0.55f, MUSIC_LEVEL = 0.32f;
constexpr int MUSIC_FADE_IN_MS = 300;
/// Copies of one effect that start together only add up to a louder, harsher one.
constexpr Uint64 REPEAT_GAP_MS = 35;

int Volume(float share) {
    return share > 0 ? int(std::min(share, 1.f) * MIX_MAX_VOLUME) : 0;
}

SDL_RWops* StreamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

// Linux's sound library, which SDL loads by itself, writes each complaint to the terminal, where a computer without a
// sound card gets a screenful of them. They belong in the log, beside the one line that says what they amount to.
constexpr const char* LINUX_SOUND_LIBRARY = "libasound.so.2";
using SoundLibraryComplaint = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                       ...);

void LogSoundLibraryComplaint(const char*, int, const char* function, int, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    engine::log::Info("The sound library says in {}: {}", function ? function : "?", text);
}

/// Null puts back the library's own. Nothing happens unless SDL has loaded the library.
void HearSoundLibrary(SoundLibraryComplaint hear) {
    void* library = dlopen(LINUX_SOUND_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using SetHandler = int (*)(SoundLibraryComplaint);
    if (auto* set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(hear);
    dlclose(library);  // SDL keeps its own hold on it
}

}  // namespace

/// An open device and what has been decoded for it.
struct MixerSound::Mixer {
    struct Effect {
        Handle<Mix_Chunk, Mix_FreeChunk> chunk;
        Uint64 quietUntil = 0;
    };

    std::unordered_map<std::string, Effect> effects;
    std::string musicBytes;  ///< `music` streams from these
    Handle<Mix_Music, Mix_FreeMusic> music;
};

MixerSound::MixerSound(const engine::Assets& assets) : assets(assets) {
    // Starting SDL's sound loads the library that it chose, before it opens a device and complains.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) HearSoundLibrary(&LogSoundLibraryComplaint);
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) != 0) {
        engine::log::Info("No sound device, so the game is silent: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(VOICES);
    Mix_VolumeMusic(Volume(MUSIC_LEVEL));
    mixer = std::make_unique<Mixer>();
}

MixerSound::~MixerSound() {
    if (mixer) {
        StopMusic();
        mixer.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    HearSoundLibrary(nullptr);  // the log may end before the library
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::PlayEffect(const std::string& name, float gain) {
    if (!mixer) return;
    const auto [entry, isNew] = mixer->effects.try_emplace(name);
    Mixer::Effect& effect = entry->second;
    if (isNew) {
        const auto bytes = assets.Read("audio/sfx/" + name + ".ogg");
        if (bytes) effect.chunk.reset(Mix_LoadWAV_RW(StreamOf(*bytes), SDL_TRUE));
        if (!effect.chunk) engine::log::Error("Missing or damaged sound effect \"{}\"", name);
    }
    if (!effect.chunk || SDL_GetTicks64() < effect.quietUntil) return;
    effect.quietUntil = SDL_GetTicks64() + REPEAT_GAP_MS;

    constexpr int ALL_VOICES = -1;
    int voice = Mix_GroupAvailable(ALL_VOICES);
    if (voice < 0) voice = Mix_GroupOldest(ALL_VOICES);
    Mix_Volume(voice, Volume(gain * EFFECT_LEVEL));
    Mix_PlayChannel(voice, effect.chunk.get(), 0);
}

void MixerSound::PlayMusic(const std::string& name, bool loop) {
    if (!mixer) return;
    StopMusic();
    mixer->musicBytes = assets.Read("audio/music/" + name + ".ogg").value_or("");
    if (!mixer->musicBytes.empty()) mixer->music.reset(Mix_LoadMUS_RW(StreamOf(mixer->musicBytes), SDL_TRUE));
    if (!mixer->music) return engine::log::Error("Missing or damaged music \"{}\"", name);
    constexpr int FOREVER = -1;
    Mix_FadeInMusic(mixer->music.get(), loop ? FOREVER : 1, MUSIC_FADE_IN_MS);
}

void MixerSound::StopMusic() {
    if (!mixer) return;
    Mix_HaltMusic();
    mixer->music.reset();
}

void MixerSound::PauseMusic() {
    if (mixer) Mix_PauseMusic();
}

void MixerSound::ResumeMusic() {
    if (mixer) Mix_ResumeMusic();
}

}  // namespace platform
