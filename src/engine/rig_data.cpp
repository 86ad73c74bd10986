/*
 * Turns a rig's JSON into a RigData that players share. ReadInto merges a file over the one it
 * extends, base first, and Link then replaces part names with indexes and orders the parts so that
 * parents precede children. The helpers throw on bad input. Assets::LoadRig catches that, logs it
 * and caches an empty rig under the name, so callers get a usable pointer either way.
 */
#include "engine/rig_data.h"

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/easing.h"
#include "engine/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The requested rig is depth 0, so eight levels of "extends" pass and the ninth throws. This is
// what ends a cycle of files.
constexpr int MAX_EXTENDS = 8;

Json Member(const Json& json, const char* key) {
    return json.contains(key) ? json.at(key) : Json::object();
}

Vec2 ReadPair(const Json& json, const char* key, Vec2 otherwise) {
    return json.contains(key) ? Vec2{json.at(key).at(0), json.at(key).at(1)} : otherwise;
}

// Each default is the part's present value, so a file that extends another need only list what it
// changes.
void AmendPart(RigPart& part, const Json& json) {
    part.parentName = json.value("parent", part.parentName);
    part.image = json.value("image", part.image);
    part.position = {json.value("x", part.position.x), json.value("y", part.position.y)};
    // An axis takes its own key first, then "scale", then what it had: {"scale": 2, "scaleX": 3}
    // gives (3, 2).
    part.scale = {json.value("scaleX", json.value("scale", part.scale.x)),
                  json.value("scaleY", json.value("scale", part.scale.y))};
    part.rotation = json.value("rotation", part.rotation);
    part.alpha = json.value("alpha", part.alpha);
    part.offset = ReadPair(json, "offset", part.offset);
    part.size = ReadPair(json, "size", part.size);
}

// Maps each property name to the curve member that holds its keys. An unknown property throws,
// which rejects the whole rig. The part index stays -1 until Link.
Channel ReadChannel(const std::string& target, const Json& json) {
    static const std::map<std::string, Curve Channel::*> CURVES{
        {"x", &Channel::x},         {"y", &Channel::y},           {"rotation", &Channel::rotation},
        {"scale", &Channel::scale}, {"scaleX", &Channel::scaleX}, {"scaleY", &Channel::scaleY},
        {"alpha", &Channel::alpha}, {"fill", &Channel::fill}};
    Channel channel{.target = target};
    for (const auto& [property, keys] : json.items()) {
        if (property == "image") {
            channel.image = keys.get<TimedNames>();
        } else if (CURVES.contains(property)) {
            channel.*CURVES.at(property) = keys.get<Curve>();
        } else {
            throw std::runtime_error("unknown property \"" + property + "\"");
        }
    }
    return channel;
}

Clip ReadClip(const std::string& name, const Json& json) {
    Clip clip{name, json.at("duration"), json.value("linear", false), json.value("loop", false), json.value("next", "")};
    // Held in a local because items() refers to the object it is called on, which has to outlive
    // the loop.
    const Json keys = Member(json, "keys");
    for (const auto& [target, properties] : keys.items()) clip.channels.push_back(ReadChannel(target, properties));
    clip.events = json.value("events", TimedNames{});
    return clip;
}

void ReadInto(RigData& rig, const Assets& assets, const std::string& name, int depth) {
    const auto text = assets.Read("rigs/" + name + ".json");
    if (!text) throw std::runtime_error("there is no rig named \"" + name + "\"");
    if (depth > MAX_EXTENDS) throw std::runtime_error("it extends itself");
    const Json json = Json::parse(*text);
    // The base goes in first, so that everything below amends or replaces what it set.
    if (json.contains("extends")) ReadInto(rig, assets, json.at("extends"), depth + 1);

    for (const Json& part : Member(json, "parts")) {
        const std::string partName = part.at("name");
        // A part that the base already has keeps its place in the list, and new ones are appended.
        if (rig.FindPart(partName) < 0) rig.parts.push_back({.name = partName});
        AmendPart(rig.parts[rig.FindPart(partName)], part);
    }
    const Json clips = Member(json, "clips"), skins = Member(json, "skins"), variables = Member(json, "variables");
    // Unlike a part, a clip is replaced whole: keys of a base clip with the same name are not
    // merged in. Skins behave alike.
    for (const auto& [clip, body] : clips.items()) rig.clips[clip] = ReadClip(clip, body);
    for (const auto& [variable, value] : variables.items()) rig.variables[variable] = value;
    for (const auto& [skin, values] : skins.items()) {
        // The first skin read becomes the default, so a base's first skin wins over those of the
        // file that extends it. This relies on the JSON type keeping the order of the file.
        if (rig.skins.empty()) rig.defaultSkin = skin;
        rig.skins[skin] = values.get<RigData::Variables>();
    }
}

int RequirePart(const RigData& rig, const std::string& name) {
    const int index = rig.FindPart(name);
    if (index < 0) throw std::runtime_error("there is no part named \"" + name + "\"");
    return index;
}

/// Turns names into indexes. An animator has no parts, and its names are looked up when it plays.
void Link(RigData& rig) {
    if (rig.parts.empty()) return;
    for (RigPart& part : rig.parts) part.parent = part.parentName.empty() ? -1 : RequirePart(rig, part.parentName);
    for (auto& [name, clip] : rig.clips) {
        for (Channel& channel : clip.channels) channel.part = RequirePart(rig, channel.target);
    }
    const auto adopt = [&rig](int parent) {
        for (int i = 0; i < std::ssize(rig.parts); ++i) {
            if (rig.parts[i].parent == parent) rig.parentsFirst.push_back(i);
        }
    };
    // Roots come first, then the loop appends the children of each entry while the list grows,
    // hence an index and not an iterator. With hand (0) under arm (1) under body (2), the list
    // becomes 2, 1, 0.
    adopt(-1);
    for (std::size_t i = 0; i < rig.parentsFirst.size(); ++i) adopt(rig.parentsFirst[i]);
    // Parts on a cycle, and those below it, are never reached from a root, so the list comes out
    // short.
    if (rig.parentsFirst.size() != rig.parts.size()) throw std::runtime_error("a part is its own ancestor");
}

}  // namespace

// Holds the first value before the first key and the last value after the last. In between, linear
// keys (0, 10) and (2, 20) give 12.5 at time 0.5.
float Clip::Sample(const Curve& curve, float time, float otherwise) const {
    if (curve.empty()) return otherwise;
    // Finds the first key strictly later than the time. Of two keys at the same time the second
    // therefore wins, and the division below never has a zero span. The keys must be in rising
    // order.
    const auto after = std::ranges::upper_bound(curve, time, {}, &Curve::value_type::first);
    if (after == curve.begin()) return after->second;
    const auto before = after - 1;
    if (after == curve.end()) return before->second;
    const float t = (time - before->first) / (after->first - before->first);
    return Lerp(before->second, after->second, Eased(linear ? Ease::Linear : Ease::InOutSine, t));
}

RigData RigData::Read(const Assets& assets, const std::string& name) {
    RigData rig{.name = name};
    ReadInto(rig, assets, name, 0);
    Link(rig);
    return rig;
}

const Clip* RigData::FindClip(std::string_view clip) const {
    const auto found = clips.find(clip);
    return found == clips.end() ? nullptr : &found->second;
}

// Gives -1 when there is no such part; an index stays valid because parts are only appended while
// reading.
int RigData::FindPart(std::string_view part) const {
    const auto found = std::ranges::find(parts, part, &RigPart::name);
    return found == parts.end() ? -1 : int(found - parts.begin());
}

std::shared_ptr<const RigData> Assets::LoadRig(const std::string& name) {
    auto& rig = rigs[name];
    if (rig) return rig;
    try {
        rig = std::make_shared<RigData>(RigData::Read(*this, name));
    } catch (const std::exception& failure) {
        log::Error("The rig \"{}\" cannot be used: {}", name, failure.what());
        // Caching an empty rig means that later calls return it without reading the file again.
        rig = std::make_shared<RigData>(RigData{.name = name});
    }
    return rig;
}

}  // namespace engine
