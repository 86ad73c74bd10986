"""The customers' pictures, their rig, and the portraits of the costumes that can be won."""

from draw import circle, gradient, group, save, save_rig
from palette import GOLD, SKY, TEAL
from people import figure
from people.acting import arm, arms, blinking, breathing, clip, drifting, expression, move, still, swing
from people.cast import SPECIALS, cast

FOLDER = "customers/{skin}"
FIST = FOLDER + "/fist"


def clips():
    resting = (13, -66, FIST)
    walking = [move("root", y=swing(-6, 6, 2)), move("body", rotation=swing(-1, -4)),
               move("neck", rotation=swing(3, -1))]
    hearts = [drifting("left_heart", -4, 60, 0, 0.8), drifting("right_heart", 4, 60, 0.2, 1)]
    return {
        "idle": clip(
            1.6, breathing(), expression(blinking(), "smile"), arms(swing(13, 15), swing(-66, -70), FIST),
            move("neck", rotation=swing(0, -2)),
        ),
        "idle_nor": clip(
            1.6, breathing(),
            expression([[0, "open"], [0.15, "up"], [0.8, "blink"], [0.88, "open"]],
                       [[0, "smile"], [0.25, "lick"], [0.75, "smile"]],
                       brow_lift=swing(0, 6)),
            move("neck", rotation=[[0, 0], [0.3, 7], [0.7, 7], [1, 0]]),
            arm("left", *resting),
            arm("right", 13, [[0, -66], [0.2, -108], [0.35, -88], [0.5, -108], [0.65, -88], [0.8, -104], [1, -66]]),
        ),
        "move": clip(
            0.7, *walking, expression("open", "smile"),
            arm("left", swing(18, 6), swing(-4, -22), FIST), arm("right", swing(8, 16), swing(-20, 0), FIST),
        ),
        "happy": clip(
            0.9, *hearts, expression("happy", "laugh", brow_lift=5), arms(swing(16, 4, 3), swing(-158, -140, 3)),
            move("root", y=swing(0, 14, 2)), move("neck", rotation=[[0, 0], [0.25, 5], [0.75, -5], [1, 0]]),
        ),
        "happy_out": clip(
            0.8, *walking, *hearts, expression("happy", "laugh", brow_lift=5),
            arm("left", 24, swing(128, 158, 2), wrist=swing(-12, 12, 2)),
            arm("right", swing(8, 16), swing(-20, 0), FIST),
        ),
        "discomfort": clip(
            1.4, breathing(), move("neck", rotation=swing(4, 7)),
            expression([[0, "weary"], [0.45, "aside"], [0.85, "weary"]], "uneasy", brow_lift=-1, brow_tilt=-20),
            arm("left", 0, -82, FIST), arm("right", 0, swing(-108, -114, 4), FIST, wrist=swing(0, -18, 4)),
            move("sweat", y=[[0, 6], [1, -24]], alpha=[[0, 0], [0.08, 1], [0.9, 1], [1, 0]]),
        ),
        "frustrating": clip(
            0.8, expression("angry", [[0, "gritted"], [0.5, "shout"]], brow_lift=-7, brow_tilt=24),
            move("root", x=swing(-2, 2, 4)), move("head", y=swing(-7, -2)), move("flush", alpha=swing(0.7, 1)),
            arm("left", swing(12, 20, 2), swing(178, 155, 2), FIST),
            arm("right", swing(20, 12, 2), swing(155, 178, 2), FIST),
            move("vein", alpha=1, scale=swing(0.85, 1.15, 2)), drifting("left_steam", -12, 56),
            drifting("right_steam", 10, 60),
        ),
    }


def build():
    """The rig and every picture it names."""
    pictures, skins = figure.shared_pictures(), {}
    for skin, person in cast().items():
        folder = FOLDER.format(skin=skin)
        pictures.update(figure.cut_out(person, folder))
        skins[skin] = figure.skin_variables(person, folder)
    return {"parts": figure.parts(FOLDER), "skins": skins, "clips": clips()}, pictures


def portrait(rig, pictures, skin):
    """The head alone, in a medallion."""
    below_neck = ("body", "arm", "hand")
    parts = [{**part, "image": ""} if part["name"].endswith(below_neck) else part for part in rig["parts"]]
    head = still({**rig, "parts": parts}, pictures, "idle", skin=skin).at(0, figure.NECK + figure.HEAD_ABOVE_NECK)
    return group(circle(0, 2, 58, GOLD), circle(0, 2, 49, gradient(SKY, TEAL), outline=3), head.scale(0.48).at(0, 8))


def make():
    rig, pictures = build()
    for name, (width, height, picture) in pictures.items():
        save(name, width, height, picture)
    save_rig("customer", rig)
    for skin in SPECIALS:
        save(f"items/{skin}", 128, 128, portrait(rig, pictures, skin))
