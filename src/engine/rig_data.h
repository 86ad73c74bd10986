#pragma once

// A rig file once it is read. Only the engine includes this.

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Assets;

/// [time, value] pairs in rising order of time.
using Curve = std::vector<std::pair<float, float>>;
using TimedNames = std::vector<std::pair<float, std::string>>;

/// What one clip does to one part.
struct Channel {
    std::string target;
    int part = -1;
    Curve x, y, rotation, scale, scaleX, scaleY, alpha, fill;
    TimedNames image;
};

struct Clip {
    std::string name;
    float duration = 0;
    bool linear = false;
    bool loop = false;
    std::string next;
    std::vector<Channel> channels;
    TimedNames events;

    /// `otherwise` when the curve has no keys.
    float Sample(const Curve& curve, float time, float otherwise) const;
};

struct RigPart {
    std::string name;
    std::string parentName;
    int parent = -1;
    std::string image;
    Vec2 position, scale{1, 1}, offset, size;
    float rotation = 0;
    float alpha = 1;
};

struct RigData {
    using Variables = std::map<std::string, std::string, std::less<>>;

    /// Throws for a missing or malformed file.
    static RigData Read(const Assets& assets, const std::string& name);

    const Clip* FindClip(std::string_view clip) const;
    int FindPart(std::string_view part) const;

    std::string name;
    std::vector<RigPart> parts;
    std::vector<int> parentsFirst;
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, Variables, std::less<>> skins;
    std::string defaultSkin;
    Variables variables;
};

}  // namespace engine
