"""The pointing glove of hints and tutorials. Its fingertip is the origin."""

from draw import gradient, group, line, path, rect, save, save_rig
from palette import INK, RED, WHITE

PRESS = 0.16
HOVER = 22


def glove():
    outline = (
        "M-15 15a15 15 0 0 1 30 0v40c6-12 24-10 26 4c8-10 24-6 24 8c10-6 22 0 22 14v24c0 20-8 30-16 40h-72"
        "c-14-14-30-32-44-52c-10-18 10-30 22-16l8 10z"
    )
    hand = group(
        rect(35, 153, 90, 26, RED, 11, outline=6),
        path(outline, gradient(WHITE, WHITE, "#dde3ee"), outline=6),
        line("M15 55v20M41 59v18M65 67v14M-15 87v10"),
        line("M22 106l2 20M39 106v20M56 106l-2 20", "#b9c2d3", 4),
    ).rotate(-32)
    return group(hand.silhouette(INK).fade(0.12).at(5, 8), hand)


def taps(moments, duration):
    """A clip in which the finger comes down at each of `moments` and sends out a ripple."""
    lift, ripple_scale, ripple_alpha = [[0, 1]], [[0, 0.2]], [[0, 0]]
    for moment, following in zip(moments, [*moments[1:], duration]):
        spread = min(following - 0.03, moment + 0.45)
        lift += [[moment, 0], [moment + PRESS, 0.6]]
        ripple_scale += [[moment, 0.2], [spread, 1.1]]
        ripple_alpha += [[moment - 0.02, 0], [moment, 1], [spread, 0]]
    lift.append([duration, 1])
    return {"duration": duration, "keys": {"hand": hover(lift),
                                           "ripple": {"scale": ripple_scale, "alpha": ripple_alpha}}}


def hover(lift):
    """The hand's keys for [time, height] pairs, where 0 touches the screen and 1 is at rest."""
    return {
        "x": [[time, HOVER * height] for time, height in lift],
        "y": [[time, -HOVER * height] for time, height in lift],
        "scale": [[time, 0.88 + 0.12 * height] for time, height in lift],
    }


def make():
    save("ui/hand", 340, 340, glove())
    parts = [{"name": "ripple", "image": "effects/ring", "alpha": 0}, {"name": "hand", "image": "ui/hand"}]
    clips = {
        "click": taps([0.35], 0.9),
        "click_2": taps([0.3, 0.6], 1.3),
        "idle": {"duration": 1.2, "keys": {"hand": hover([[0, 1], [0.6, 0.4], [1.2, 1]])}},
    }
    save_rig("hand", {"parts": parts, "clips": clips})
