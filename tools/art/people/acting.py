"""Builds the figure's clips out of gestures, and freezes a rig into a still picture.

A gesture is {part: {property: keys}} with times as shares of the clip, so it fits a clip of any length.
"""

from draw import group
from people.figure import SIDES


def clip(duration, *gestures):
    keys = {}
    for gesture in gestures:
        for name, tracks in gesture.items():
            for track, pairs in tracks.items():
                keys.setdefault(name, {})[track] = [[round(share * duration, 3), value] for share, value in pairs]
    return {"duration": duration, "keys": keys}


def swing(start, end, times=1):
    """Keys that go from `start` to `end` and back, `times` over."""
    return [[i / (2 * times), end if i % 2 else start] for i in range(2 * times + 1)]


def _keys(value):
    return value if isinstance(value, list) else [[0, value]]


def move(name, **tracks):
    """Each track is a list of keys or one value to hold."""
    return {name: {track: _keys(value) for track, value in tracks.items()}}


def expression(eyes, mouth, brow_lift=0, brow_tilt=0):
    """Eyes and mouth are names, or keys of names. A positive tilt knits the brows in anger, a negative one in worry."""
    return {
        **move("eyes", image=[[share, "faces/{eyes}/" + name] for share, name in _keys(eyes)]),
        **move("mouth", image=[[share, f"faces/mouth/{name}"] for share, name in _keys(mouth)]),
        **move("left_brow", y=brow_lift, rotation=-brow_tilt),
        **move("right_brow", y=brow_lift, rotation=brow_tilt),
    }


def blinking(eyes="open", at=0.7):
    return [[0, eyes], [at, "blink"], [at + 0.07, eyes]]


def arm(side, shoulder, elbow, hand=None, wrist=0):
    """Angles turn outwards from hanging straight down. `hand` names a picture to use in place of the open hand."""
    grip = {"image": hand} if hand else {}
    return {
        **move(f"{side}_arm", rotation=shoulder),
        **move(f"{side}_forearm", rotation=elbow),
        **move(f"{side}_hand", rotation=wrist, **grip),
    }


def arms(*pose, **options):
    return {name: tracks for side in SIDES for name, tracks in arm(side, *pose, **options).items()}


def breathing(times=1):
    return {**move("body", scaleY=swing(1, 1.018, times)), **move("head", y=swing(0, -2, times))}


def drifting(name, x, y, start=0, end=1):
    """A mood mark that pops up, drifts by (x, y) and fades."""
    shown, fading = start + (end - start) * 0.15, start + (end - start) * 0.75
    return move(
        name,
        x=[[start, 0], [end, x]],
        y=[[start, 0], [end, y]],
        scale=[[start, 0.5], [shown, 1], [end, 1.1]],
        alpha=[[start, 0], [shown, 1], [fading, 1], [end, 0]],
    )


def _sample(keys, time):
    before = [key for key in keys if key[0] <= time] or keys[:1]
    (start, first), after = before[-1], keys[len(before) :]
    if not after or isinstance(first, str) or time < start:
        return first
    share = (time - start) / (after[0][0] - start)
    return first + (after[0][1] - first) * share * share * (3 - 2 * share)


def still(rig, pictures, clip_name, time=0, skin=None):
    """The rig as one picture, `time` seconds into a clip."""
    by_name = {part["name"]: part for part in rig["parts"]}
    variables = {"skin": skin, **rig.get("variables", {}), **rig.get("skins", {}).get(skin, {})}
    keyed = {
        name: {track: _sample(keys, time) for track, keys in tracks.items()}
        for name, tracks in rig["clips"][clip_name]["keys"].items()
    }

    def placed(picture, part):
        now = keyed.get(part["name"], {})
        x, y, angle = (part.get(track, 0) + now.get(track, 0) for track in ("x", "y", "rotation"))
        both, wide, tall = (part.get(track, 1) * now.get(track, 1) for track in ("scale", "scaleX", "scaleY"))
        picture = picture.scale(both * wide, both * tall) if (both, wide, tall) != (1, 1, 1) else picture
        picture = picture.rotate(-angle) if angle else picture
        picture = picture.at(x, -y) if x or y else picture
        return placed(picture, by_name[part["parent"]]) if "parent" in part else picture

    layers = []
    for part in rig["parts"]:
        now = {**part, **keyed.get(part["name"], {})}
        name, (x, y) = now.get("image", "").format(**variables), part.get("offset", (0, 0))
        if name and now.get("alpha", 1) > 0:
            layers.append(placed(pictures[name][2].fade(now.get("alpha", 1)).at(x, -y), part))
    return group(layers)
