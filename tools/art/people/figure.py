"""The jointed figure: how a person is cut into pictures, and how those hang together in a rig.

The body's origin is at the waist, level with the counter's top edge.
"""

from dataclasses import dataclass

from draw import Picture, circle, ellipse, flat, gleam, gradient, group, line, merge, patch, path, rect
from icons import heart
from palette import INK, RED, SKY, WHITE, darker
from people import face

NECK = 150
HEAD_ABOVE_NECK = 66
SHOULDER = (55, 110)
UPPER_ARM = 62
FOREARM = 50
BROW_HEIGHT = 22
SIDES = ("left", "right")

# Each picture's width, its height, and how far above its joint its centre lies.
FRAMES = {
    "back": (220, 280, 0),
    "head": (190, 220, 0),
    "front": (220, 290, 0),
    "brow": (40, 24, 0),
    "body": (200, 240, 68),
    "arm": (52, 116, -31),
    "forearm": (52, 88, -22),
    "hand": (68, 68, -18),
    "fist": (64, 60, -18),
}


@dataclass(frozen=True)
class Person:
    """One look. `back` hangs behind the body, `beard` lies under the mouth and `front` covers the whole face."""

    skin: str
    body: Picture
    sleeve: str
    front: Picture
    back: Picture | None = None
    beard: Picture | None = None
    short_sleeves: bool = False
    cuff: str | None = None
    glove: str | None = None
    arm_radius: int = 16
    jaw: str = "oval"
    nose: float = 1
    lashes: bool = False
    brow_colour: str = INK
    brow_weight: int = 6


def torso(colour, waist=58):
    """A shirt with nothing on it; `waist` is half its width at the counter."""
    course = f"M-{waist} 40C-{waist + 6}-20-{waist + 4}-70-62-112Q-56-132-20-138H20Q56-132 62-112C{waist + 4}-70 {waist + 6}-20 {waist} 40z"
    return path(course, gradient(colour, darker(colour, 0.2)))


def neck(skin, depth=18):
    """The neck and a neckline `depth` deep, drawn over the shirt."""
    column = path(f"M-17-166v24l-7 5c4 {depth * 1.4:g} 52 {depth * 1.4:g} 54 0l-7-5v-24z", flat(skin), outline=4)
    return column + patch("M-15-160h36v22q-16 12-36-3z", darker(skin, 0.25))


def _upper_arm(person):
    # The inner outline stops short of the shoulder, so that the sleeve runs into the shirt.
    r = person.arm_radius

    def limb(colour, r, length, end):
        fill = patch(f"M{-r} 0a{r} {r} 0 0 1 {2 * r} 0V{length}{end}z", colour)
        return fill + line(f"M-4 {-r - 1}Q{r} {-r} {r} 2V{length}{end}V12")

    if not person.short_sleeves:
        return limb(person.sleeve, r, UPPER_ARM, f"a{r} {r} 0 0 1 {-2 * r} 0")
    bare = rect(0, UPPER_ARM / 2 + r - 3, 2 * r - 6, UPPER_ARM, flat(person.skin), r)
    return bare + limb(person.sleeve, r + 1, 36, f"H{-r - 1}")


def _forearm(person):
    # No outline at the elbow: the upper arm's rounded end supplies it at any bend.
    r = person.arm_radius - 3 * person.short_sleeves
    colour = person.skin if person.short_sleeves else person.sleeve
    return group(
        circle(0, 0, r - 2.5, flat(colour), outline=0),
        patch(f"M{-r} 0H{r}L{r - 2} {FOREARM}H{2 - r}z", colour),
        line(f"M{-r} 2L{2 - r} {FOREARM}M{r} 2L{r - 2} {FOREARM}"),
        not person.short_sleeves and rect(0, FOREARM - 4, 2 * r, 12, flat(person.cuff or darker(colour)), 4, outline=4),
    )


def open_hand(skin):
    fingers = line("M-8 18l-3 17M2 20v19M10 18l5 16M-8 8l-13 9", skin, 10)
    return merge(ellipse(1, 12, 15, 14, flat(skin)), fingers, outline=4) + line("M-4 28l-1 8M7 28l1 8",
                                                                                darker(skin, 0.6), 2.5)


def fist(skin):
    knuckles = line("M-5 22v8M5 22v8", darker(skin, 0.6), 2.5)
    return merge(rect(0, 15, 31, 31, flat(skin), 13), circle(-14, 11, 7, flat(skin)), outline=4) + knuckles


def cut_out(person, folder):
    """The person's own pictures, as {name: (width, height, picture)}."""
    pieces = {
        "back": person.back,
        "head": face.head(person.skin, person.jaw, person.nose) + person.beard,
        "front": person.front,
        "brow": face.brow(person.brow_colour, person.brow_weight),
        "body": person.body,
        "arm": _upper_arm(person),
        "forearm": _forearm(person),
        "hand": open_hand(person.glove or person.skin),
        "fist": fist(person.glove or person.skin),
    }
    framed = ((name, piece, *FRAMES[name]) for name, piece in pieces.items() if piece)
    return {f"{folder}/{name}": (width, height, piece.at(0, rise)) for name, piece, width, height, rise in framed}


def shared_pictures():
    """The expressions and mood marks that everyone uses."""
    drop = path("M0-22c6 12 15 20 15 29a15 15 0 0 1-30 0c0-9 9-17 15-29z", SKY, outline=4) + gleam("M-7 5q-1 7 4 10",
                                                                                                   3, 0.9)
    vein = group(line("M5-17q0 12 12 12", RED, 6).rotate(angle) for angle in range(0, 360, 90))
    billows = [circle(x, y, r, flat(WHITE)) for x, y, r in ((0, -12, 13), (-13, -4, 10), (13, -4, 10))]
    steam = merge(billows, path("M-12 0q10 8 12 24q2-16 12-24z", flat(WHITE)), outline=3)
    pictures = {
        "faces/flush": (150, 150, face.flush()),
        "faces/sweat": (40, 56, drop),
        "faces/vein": (52, 52, vein.silhouette(WHITE, 3) + vein),
        "faces/steam": (60, 64, steam),
        "faces/heart": (48, 48, (heart().silhouette(INK, 3) + heart()).scale(0.36)),
    }
    for style, lashes in (("plain", False), ("lashes", True)):
        pictures.update({f"faces/{style}/{name}": (116, 52, pair) for name, pair in face.eyes(lashes).items()})
    pictures.update({f"faces/mouth/{name}": (60, 56, mouth) for name, mouth in face.mouths().items()})
    return pictures


def skin_variables(person, folder):
    return {"eyes": "lashes" if person.lashes else "plain", "back": f"{folder}/back" if person.back else ""}


def part(name, parent, image=None, **pose):
    return {key: value for key, value in {"name": name, "parent": parent, "image": image,
                                          **pose}.items() if value is not None}


def parts(folder, waist=0):
    """The rig's parts from back to front. The left arm hangs from a mirrored joint, so both arms take the same keys."""

    def own(name, parent, piece, **pose):
        rise = FRAMES[piece][2]
        return part(name, parent, f"{folder}/{piece}", offset=[0, rise] if rise else None, **pose)

    listed = [
        part("root", None, y=waist),
        part("neck", "body", y=NECK),
        part("back", "head", "{back}"),
        own("body", "root", "body"),
        part("left_shoulder", "body", x=-SHOULDER[0], y=SHOULDER[1], scaleX=-1),
        part("right_shoulder", "body", x=SHOULDER[0], y=SHOULDER[1]),
        *(own(f"{side}_arm", f"{side}_shoulder", "arm") for side in SIDES),
        own("head", "neck", "head", y=HEAD_ABOVE_NECK),
        part("flush", "head", "faces/flush", alpha=0),
        part("eyes", "head", "faces/{eyes}/open", x=face.MIDDLE, y=-face.EYE_LEVEL),
        part("mouth", "head", "faces/mouth/smile", x=face.MIDDLE + 1, y=-face.MOUTH_LEVEL),
        own("front", "head", "front"),
        own("left_brow", "head", "brow", x=face.MIDDLE - face.EYE_SPACING, y=BROW_HEIGHT, scaleX=-1),
        own("right_brow", "head", "brow", x=face.MIDDLE + face.EYE_SPACING, y=BROW_HEIGHT),
    ]
    for side in SIDES:
        listed.append(own(f"{side}_hand", f"{side}_forearm", "hand", y=2 - FOREARM))
        listed.append(own(f"{side}_forearm", f"{side}_arm", "forearm", y=-UPPER_ARM))
    return listed + [
        part("sweat", "head", "faces/sweat", x=-56, y=30, alpha=0),
        part("vein", "head", "faces/vein", x=26, y=66, alpha=0),
        part("left_steam", "head", "faces/steam", x=-70, y=24, rotation=25, alpha=0),
        part("right_steam", "head", "faces/steam", x=70, y=24, rotation=-25, alpha=0),
        part("left_heart", "body", "faces/heart", x=-76, y=230, rotation=15, alpha=0),
        part("right_heart", "body", "faces/heart", x=78, y=240, rotation=-15, alpha=0),
    ]
