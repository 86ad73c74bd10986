#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/object.h"
#include "engine/signal.h"

namespace engine {

struct Clip;
struct RigData;

/// A tree of pictures moved by keyed clips, read from rigs/<name>.json (docs/content.md gives the format). The second
/// track plays over the first. An unknown rig, clip or skin is a logged error and changes nothing.
class Rig : public Component {
public:
    static constexpr int TRACKS = 2;

    explicit Rig(std::string name, std::string skin = {});

    /// Replaces what plays on the track. A clip that does not loop holds its last pose.
    void Play(std::string_view clip, bool loop, int track = 0, float clipSpeed = 1);
    /// Plays once the track's clip next reaches its end, or at once when it is idle.
    void Queue(std::string_view clip, bool loop, int track = 0);
    void ClearTrack(int track);
    /// Back to the set-up pose.
    void ClearTracks();
    /// Empty when the track is clear.
    std::string_view Playing(int track = 0) const;
    /// Moves the playing clip to a share of its length.
    void Seek(float normalizedTime, int track = 0);

    bool HasClip(std::string_view clip) const;
    float Duration(std::string_view clip) const;
    bool HasSkin(std::string_view skin) const;
    void SetSkin(std::string skin);
    const std::string& Skin() const { return skin; }
    /// Fills "{name}" in the rig's picture names, so that one rig serves many looks.
    void SetVariable(std::string variable, std::string value);
    /// Where a part is now, in the object's coordinates.
    Vec2 PartPosition(std::string_view part) const;

    float speed = 1;  ///< of both tracks; 0 pauses
    bool realTime = false;
    bool flipped = false;  ///< mirrored left to right
    Color tint;

    Signal<const std::string&> onStart;
    /// At the end of a clip, and of each of its loops.
    Signal<const std::string&> onComplete;
    /// The clip passed one of its named events.
    Signal<const std::string&> onEvent;

private:
    struct Track {
        const Clip* clip = nullptr;
        float time = 0;
        float speed = 1;
        bool loop = false;
        bool finished = false;
        int plays = 0;
        const Clip* queued = nullptr;
        bool queuedLoops = false;
    };
    struct PosedPart;

    void OnUpdate() override;
    void OnDraw(Painter& painter) const override;
    const Clip* RequireClip(std::string_view clip) const;
    void Advance(int index, float seconds);
    std::vector<PosedPart> PoseParts() const;
    std::string Substitute(std::string picture) const;

    std::shared_ptr<const RigData> data;
    std::string skin;
    std::map<std::string, std::string, std::less<>> variables;
    std::array<Track, TRACKS> tracks;
};

/// Named states that pose real objects: the clips of rigs/<name>.json, keyed by the names of descendants ("" is the
/// object itself). It writes `Object::pose`, so layouts and tweens are left alone. Disable it to freeze it.
class Animator : public Component {
public:
    /// The states that everything shares: "Appear", "Disappear", "Idle", "Flicker", "Bob", "Pulse" and more.
    static constexpr const char* COMMON = "common";

    explicit Animator(std::string name = COMMON);

    /// Poses the first frame at once. Whether a state loops, and what follows it, is the clip's own property.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Clears the pose.
    void Stop();
    bool HasState(std::string_view state) const;
    std::string_view State() const;
    bool IsFinished() const { return finished; }

    float speed = 1;
    bool realTime = true;
    Signal<const std::string&> onComplete;
    Signal<const std::string&> onEvent;

private:
    void OnUpdate() override;
    void Apply();

    std::shared_ptr<const RigData> data;
    const Clip* clip = nullptr;
    std::vector<Ref<Object>> targets;
    float time = 0;
    bool finished = true;
};

}  // namespace engine
