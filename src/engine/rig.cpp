/*
 * Plays clips in two ways. A Rig layers several tracks over its own parts, advances them in
 * OnUpdate and works out the poses afresh whenever it draws or is asked for a part's position. An
 * Animator plays one clip and writes the result into the Pose of its object and of named
 * descendants. Both sample through ApplyChannel and report through RaiseEvents, and their
 * listeners may start another clip in the middle of an update, which the code after each signal
 * has to allow for.
 */
#include "engine/rig.h"

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/rig_data.h"
#include "engine/world.h"

namespace engine {
namespace {

/// Lays a channel over a pose; what the channel has no keys for is left as it is.
void ApplyChannel(const Clip& clip, const Channel& channel, float time, Pose& pose) {
    pose.position = {clip.Sample(channel.x, time, pose.position.x), clip.Sample(channel.y, time, pose.position.y)};
    pose.rotation = clip.Sample(channel.rotation, time, pose.rotation);
    pose.alpha = clip.Sample(channel.alpha, time, pose.alpha);
    // Once a channel has a scale key of some kind, the scale starts again from 1 instead of
    // building on the given pose: a scaleX of 2 with a scale of 1.5 gives 3 across and 1.5 up.
    if (channel.scale.empty() && channel.scaleX.empty() && channel.scaleY.empty()) return;
    pose.scale = Vec2{clip.Sample(channel.scaleX, time, 1), clip.Sample(channel.scaleY, time, 1)} *
                 clip.Sample(channel.scale, time, 1);
}

void RaiseEvents(const Clip& clip, float from, float to, const Signal<const std::string&>& signal) {
    for (const auto& [time, name] : clip.events) {
        // The end of a step is left to the next step, so that no event is raised twice. A step
        // that reaches the clip's end has no next one and takes in the last moment too: from 0.9
        // to 1.05 in a clip of 1 second, an event at 1.0 is raised.
        if (time >= from && (time < to || to >= clip.duration)) signal(name);
    }
}

float FrameSeconds(bool realTime) {
    return realTime ? Time().realDelta : Time().delta;
}

}  // namespace

// The image points into the rig's data, not at a copy. The transform already includes the parents
// and the flip, but not the object's own transform.
struct Rig::PosedPart {
    Pose pose;
    const std::string* image;
    float fill = 1;
    Affine transform;
};

Rig::Rig(std::string name, std::string skin) : data(GetAssets().LoadRig(name)), skin(data->defaultSkin) {
    // Here the name means the parameter. The member already holds the default skin, which stays if
    // the requested one is refused.
    if (!skin.empty()) SetSkin(std::move(skin));
}

const Clip* Rig::RequireClip(std::string_view clip) const {
    const Clip* found = data->FindClip(clip);
    if (!found) log::Error("The rig \"{}\" has no clip \"{}\"", data->name, clip);
    return found;
}

void Rig::Play(std::string_view clip, bool loop, int track, float clipSpeed) {
    const Clip* found = RequireClip(clip);
    if (!found) return;
    // Replacing the whole track also drops its queued clip. The count of plays is carried on and
    // raised, which is how Advance notices that a listener has changed the track.
    tracks.at(track) = {.clip = found, .speed = clipSpeed, .loop = loop, .plays = tracks.at(track).plays + 1};
    onStart(found->name);
}

void Rig::Queue(std::string_view clip, bool loop, int track) {
    Track& state = tracks.at(track);
    if (!state.clip || state.finished) return Play(clip, loop, track);
    // Only one clip waits: a later call replaces it, and an unknown name leaves none. Behind a
    // looping clip it starts when the current round ends.
    state.queued = RequireClip(clip);
    state.queuedLoops = loop;
}

void Rig::ClearTrack(int track) {
    tracks.at(track) = {.plays = tracks.at(track).plays + 1};
}

void Rig::ClearTracks() {
    for (int track = 0; track < TRACKS; ++track) ClearTrack(track);
}

std::string_view Rig::Playing(int track) const {
    return tracks.at(track).clip ? std::string_view(tracks.at(track).clip->name) : std::string_view();
}

void Rig::Seek(float normalizedTime, int track) {
    Track& state = tracks.at(track);
    if (!state.clip) return;
    state.time = Clamp01(normalizedTime) * state.clip->duration;
    state.finished = false;
}

bool Rig::HasClip(std::string_view clip) const {
    return data->FindClip(clip) != nullptr;
}

float Rig::Duration(std::string_view clip) const {
    const Clip* found = RequireClip(clip);
    return found ? found->duration : 0;
}

bool Rig::HasSkin(std::string_view name) const {
    // A rig without skins accepts any name, which can still reach its pictures through "{skin}".
    return data->skins.empty() || data->skins.contains(name);
}

void Rig::SetSkin(std::string name) {
    if (!HasSkin(name)) return log::Error("The rig \"{}\" has no skin \"{}\"", data->name, name);
    skin = std::move(name);
}

void Rig::SetVariable(std::string variable, std::string value) {
    variables[std::move(variable)] = std::move(value);
}

Vec2 Rig::PartPosition(std::string_view part) const {
    const int index = data->FindPart(part);
    if (index < 0) log::Error("The rig \"{}\" has no part \"{}\"", data->name, part);
    return index < 0 ? Vec2{} : PoseParts()[index].transform.offset;
}

void Rig::OnUpdate() {
    const float seconds = FrameSeconds(realTime) * speed;
    for (int track = 0; track < TRACKS && seconds > 0; ++track) Advance(track, seconds);
}

void Rig::Advance(int index, float seconds) {
    Track& track = tracks[index];
    if (!track.clip || track.finished || track.speed <= 0) return;
    const Clip& clip = *track.clip;
    const int plays = track.plays;  // listeners may start another clip, which must then be left alone
    const float from = track.time;
    track.time += seconds * track.speed;
    RaiseEvents(clip, from, track.time, onEvent);
    if (track.plays != plays || track.time < clip.duration) return;

    track.finished = !track.loop;
    // The overshoot is kept in a loop: a clip of 1 second that goes from 0.9 to 1.15 continues at
    // 0.15. The track is settled before onComplete, so a listener that calls Queue on a finished
    // track starts its clip at once.
    track.time = track.loop && clip.duration > 0 ? std::fmod(track.time, clip.duration) : clip.duration;
    onComplete(clip.name);
    if (track.plays != plays) return;
    if (track.queued) return Play(track.queued->name, track.queuedLoops, index);
    // The first call stopped at the clip's end, so the events of the new round, here from 0 to the
    // wrapped time, are raised now. A queued clip returns before this, as no new round begins.
    if (track.loop && clip.duration > 0) RaiseEvents(clip, 0, track.time, onEvent);
}

std::vector<Rig::PosedPart> Rig::PoseParts() const {
    std::vector<PosedPart> posed;
    posed.reserve(data->parts.size());
    for (const RigPart& part : data->parts) posed.push_back({.pose = {.alpha = part.alpha}, .image = &part.image});
    if (posed.empty()) return posed;

    for (const Track& track : tracks) {
        if (!track.clip) continue;
        for (const Channel& channel : track.clip->channels) {
            PosedPart& part = posed[channel.part];
            // Later tracks are laid over earlier ones, which show through where a channel has no
            // keys.
            ApplyChannel(*track.clip, channel, track.time, part.pose);
            part.fill = track.clip->Sample(channel.fill, track.time, part.fill);
            for (const auto& [time, image] : channel.image) {
                // The last key that has been reached wins, which relies on the keys being in order
                // of time. Before the first one the earlier image stays.
                if (time <= track.time) part.image = &image;
            }
        }
    }
    const Affine facing = Affine::Of({}, 0, {flipped ? -1.f : 1.f, 1});
    for (const int index : data->parentsFirst) {
        const RigPart& part = data->parts[index];
        Pose& pose = posed[index].pose;
        const Affine local = Affine::Of(part.position + pose.position, part.rotation + pose.rotation, part.scale * pose.scale);
        // Parents come first in this order, so their transform is ready. Only roots take the flip,
        // as children inherit it; applied to each part, it would cancel out.
        posed[index].transform = (part.parent < 0 ? facing : posed[part.parent].transform) * local;
        if (part.parent >= 0) pose.alpha *= posed[part.parent].pose.alpha;
    }
    return posed;
}

std::string Rig::Substitute(std::string picture) const {
    const auto valueOf = [this](const std::string& name) -> std::string {
        const auto worn = data->skins.find(skin);
        // The nearest source wins: variables set on this rig, then the worn skin, then the rig's
        // defaults. Only if none has "skin" does it mean the skin's name, so "body_{skin}" with
        // the skin "red" becomes "body_red". An unknown name becomes nothing.
        for (const auto* source : {&variables, worn == data->skins.end() ? nullptr : &worn->second, &data->variables}) {
            if (source && source->contains(name)) return source->at(name);
        }
        return name == "skin" ? skin : "";
    };
    constexpr int MAX_SUBSTITUTIONS = 16;  // values may hold variables themselves
    for (int i = 0; i < MAX_SUBSTITUTIONS; ++i) {
        const std::size_t open = picture.find('{'), close = picture.find('}', open);
        // Without an opening brace the second search starts past the end and fails too, so this
        // one check covers both.
        if (close == std::string::npos) break;
        picture.replace(open, close - open + 1, valueOf(picture.substr(open + 1, close - open - 1)));
    }
    return picture;
}

void Rig::OnDraw(Painter& painter) const {
    const std::vector<PosedPart> posed = PoseParts();
    for (std::size_t i = 0; i < posed.size(); ++i) {
        if (posed[i].pose.alpha <= 0 || posed[i].fill <= 0) continue;
        PictureShape shape{.name = Substitute(*posed[i].image), .size = data->parts[i].size, .tint = tint};
        if (shape.name.empty()) continue;
        if (posed[i].fill < 1) shape.fill = {Fill::Kind::BottomToTop, posed[i].fill};
        // The offset moves only the picture within its part; children are placed from the
        // transform without it.
        painter.Draw(std::move(shape), posed[i].transform * Affine::Of(data->parts[i].offset), posed[i].pose.alpha);
    }
}

Animator::Animator(std::string name) : data(GetAssets().LoadRig(name)) {}

void Animator::Play(std::string_view state, float normalizedTime) {
    const Clip* found = data->FindClip(state);
    if (!found) return log::Error("The animator \"{}\" has no state \"{}\"", data->name, state);
    // Stop clears the clip and resets the old targets, so it has to come before the new state is
    // set. An unknown state has returned by now and leaves the current one playing.
    Stop();
    clip = found;
    time = Clamp01(normalizedTime) * clip->duration;
    finished = false;
    for (const Channel& channel : clip->channels) {
        // Targets match the channels by index, so a descendant that is not found still takes a
        // slot, which Apply skips.
        targets.emplace_back(channel.target.empty() ? &GetObject() : GetObject().FindChild(channel.target));
    }
    Apply();
}

void Animator::Stop() {
    for (const Ref<Object>& target : std::exchange(targets, {})) {
        if (target) target->pose = {};
    }
    clip = nullptr;
    finished = true;
}

bool Animator::HasState(std::string_view state) const {
    return data->FindClip(state) != nullptr;
}

std::string_view Animator::State() const {
    return clip ? std::string_view(clip->name) : std::string_view();
}

void Animator::OnUpdate() {
    const float seconds = FrameSeconds(realTime) * speed;
    if (finished || seconds <= 0) return;
    // Listeners may change the current clip during the signals below, so the one being advanced is
    // held separately.
    const Clip& playing = *clip;
    const float from = time, to = time + seconds;
    const bool atEnd = to >= playing.duration;
    finished = atEnd && !playing.loop;
    time = playing.loop && playing.duration > 0 ? std::fmod(to, playing.duration) : std::min(to, playing.duration);
    Apply();
    RaiseEvents(playing, from, to, onEvent);
    if (!atEnd) return;
    // The next state starts only if no listener has moved on already. It starts before onComplete,
    // so a listener that calls Play there has the last word.
    if (clip == &playing && finished && !playing.next.empty()) Play(playing.next);
    onComplete(playing.name);
}

void Animator::Apply() {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]) ApplyChannel(*clip, clip->channels[i], time, targets[i]->pose);
    }
}

}  // namespace engine
