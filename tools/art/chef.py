"""The mascot: a chef who welcomes, explains and cheers."""

from draw import circle, flat, gradient, group, line, merge, patch, path, rect, save, save_rig, shadow, star
from palette import BLACK, GOLD, NAVY, RED, WHITE, darker
from people import figure
from people.acting import arm, arms, blinking, breathing, clip, drifting, expression, move, still, swing
from people.cast import CHEST, buttons

FOLDER = "chef"
FIST, FINGER = "chef/fist", "chef/finger"
SKIN = "#f8c596"
HAIR = "#9a4526"
WHITES = "#fffdf8"
FOLD = "#d3cfdc"
WAIST = -124


def toque():
    """The hat, placed as it sits on a head."""
    cloth = flat(WHITES)
    crown = merge([circle(x, y, r, cloth) for x, y, r in ((-52, -116, 34), (52, -116, 34), (0, -132, 41))],
                  rect(0, -96, 116, 44, cloth))
    return group(
        crown,
        patch("M-82-106q18 18 40 10q40 14 84 0q22 8 40-10q-6 20-26 24h-112q-20-4-26-24z", FOLD, 0.55),
        line("M-28-90q-10-18-6-38M28-90q10-18 6-38M0-92v-22", FOLD, 4),
        path("M-62-84q62-16 124 0l4 32q-66-16-132 0z", gradient(WHITE, "#e9e6ee")),
    )


def chef():
    ponytail = path("M-58-40c-44-10-52 40-40 72c6 18 0 34-8 44c40 4 62-30 58-70z", HAIR) + circle(-74, -26, 12, RED,
                                                                                                  outline=4)
    fringe = path("M-76 14c-18-50-4-84 76-86s90 36 75 82q-14-22-17-52q-20 0-30-10q-30 22-86 16q-2 30-18 50z", HAIR)
    jacket = path("M-58 10C-64-30-62-70-62-112Q-56-132-20-138H20Q56-132 62-112C62-70 64-30 58 10z",
                  gradient(WHITES, "#e6e3ec"))
    neckerchief = group(
        path("M0-116l-20 26l14 2l6-14l10 18l12-8z", RED, outline=4),
        path("M-28-142q28 18 56 0l2 12q-30 26-60 0z", RED, outline=4),
        circle(0, -118, 8, darker(RED, 0.1), outline=4),
    ).at(CHEST, 0)
    apron = group(
        path("M-58-12h116l10 76q-68 18-136 0z", RED),
        line("M-62 54q62 16 124 0", WHITE, 4),
        rect(0, -12, 126, 15, darker(RED, 0.15), 6),
        star(CHEST, 28, 20, GOLD, radius=3, outline=3),
    )
    body = group(jacket, buttons(GOLD, -78, 2, -18), buttons(GOLD, -78, 2, 24), figure.neck(SKIN, 10), neckerchief,
                 apron)
    front = group(fringe, toque().rotate(-5), [circle(x, 30, 5, GOLD, outline=2.5) for x in (-76, 73)])
    return figure.Person(SKIN, body, WHITES, front, ponytail, cuff=RED, nose=0.85, lashes=True,
                         brow_colour=darker(HAIR, 0.5), brow_weight=5)


def legs():
    leg = rect(27, 72, 42, 104, NAVY, 10) + path("M6 142v-12q0-16 22-16q20 0 32 14q8 14-6 14z", BLACK)
    return leg.both_sides()


def pointing_hand():
    finger = line("M-8 20v30", SKIN, 11)
    palm = merge(rect(0, 15, 31, 31, flat(SKIN), 13), finger, line("M-10 10l-11 6", SKIN, 10), outline=4)
    return palm + line("M-1 23v7M7 23v6", darker(SKIN, 0.6), 2.5)


def clips():
    def on_hip(side):
        return arm(side, swing(36, 38), swing(-84, -87), FIST)

    chatter = [[i / 10, mouth] for i, mouth in enumerate("talk smile laugh talk smile talk laugh talk smile".split())]
    return {
        "idle": clip(2.4, breathing(), expression(blinking(), "smile"), on_hip("left"), on_hip("right"),
                     move("neck", rotation=swing(-2, 2))),
        "talk": clip(
            1.6, breathing(), expression(blinking(at=0.85), chatter, brow_lift=swing(1, 5, 2)),
            move("neck", rotation=swing(2, -3, 2)),
            on_hip("left"), arm("right", swing(20, 28, 2), swing(95, 115, 2), wrist=-20),
        ),
        "wave": clip(
            1.2, breathing(), expression(blinking(), "laugh", brow_lift=4), move("neck", rotation=swing(3, 6)),
            on_hip("left"), arm("right", swing(72, 78, 2), swing(62, 98, 2), wrist=swing(-10, 12, 2)),
        ),
        "cheer": clip(
            0.9, expression("happy", "laugh", brow_lift=5), arms(swing(98, 118, 2), swing(58, 34, 2), FIST),
            move("root", scaleY=swing(0.97, 1.03, 2), y=swing(-4, 14, 2)), move("neck", rotation=swing(-4, 4)),
            drifting("left_heart", -40, 90, 0, 0.8), drifting("right_heart", 40, 90, 0.2, 1),
        ),
        "sad": clip(
            2.0, breathing(), expression(blinking(), "sad", brow_lift=1, brow_tilt=-20), arms(4, -42, FIST),
            move("neck", rotation=swing(-6, -9), y=-7),
            move("sweat", x=24, y=[[0, -58], [1, -84]], scale=0.55, alpha=[[0, 0], [0.15, 1], [0.8, 1], [1, 0]]),
        ),
        "point": clip(
            1.0, breathing(), expression("open", "talk", brow_lift=4), move("body", rotation=swing(-1, -3)),
            on_hip("left"), arm("right", swing(38, 52), swing(72, 50), FINGER),
        ),
    }


def build():
    """The rig and every picture it names."""
    person = chef()
    pictures = {
        **figure.shared_pictures(),
        **figure.cut_out(person, FOLDER),
        "chef/shadow": (180, 30, shadow(0, 0, 84, 11)),
        "chef/legs": (180, 310, legs()),
        FINGER: (64, 90, pointing_hand().at(0, figure.FRAMES["hand"][2])),
    }
    # The apron and the hat reach beyond what a customer needs.
    for piece, height in (("body", 300), ("front", 370)):
        width, _, picture = pictures[f"chef/{piece}"]
        pictures[f"chef/{piece}"] = (width, height, picture)
    below = [figure.part("shadow", None, "chef/shadow", y=WAIST - 141), figure.part("legs", "root", "chef/legs")]
    parts = below + figure.parts(FOLDER, WAIST)
    return {"parts": parts, "variables": figure.skin_variables(person, FOLDER), "clips": clips()}, pictures


def make():
    rig, pictures = build()
    for name, (width, height, picture) in pictures.items():
        save(name, width, height, picture)
    save_rig("chef", rig)
    save("ui/chef", 420, 560, still(rig, pictures, "wave", 0.3))
