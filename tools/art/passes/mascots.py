"""The mascots of the three passes: a football-mad bear, a snowman and a juggling rabbit. Each stands on its origin."""

from draw import circle, dots, ellipse, flat, group, line, merge, patch, path, polygon, rect, ring_points
from draw import save, save_rig, shadow, shine, star, tube
from icons import trophy
from palette import BLACK, BLUE, BROWN, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE
from palette import YELLOW

FUR = "#c98a4e"
SNOW = "#eef7ff"
RABBIT_FUR = "#fbf0e6"
EGG_COLOURS = (PINK, SKY, YELLOW)


# Props


def ball():
    corners = ring_points(5, 12)
    return group(
        circle(0, 0, 32, SNOW),
        [line([point, (point[0] * 2.5, point[1] * 2.5)], width=3) for point in corners],
        polygon(corners, flat(BLACK), outline=2),
        dots(ring_points(5, 26, start=36), 5.5, BLACK),
    )


def egg(colour, trim=WHITE):
    return group(
        path("M0-32c16 0 25 22 25 38a25 25 0 0 1-50 0c0-16 9-38 25-38z", colour),
        line("M-21 4l8 7l9-9l8 9l9-9l8 6", trim, 5),
        dots([(-7, -14), (7, -14), (0, 21)], 3.5, trim),
    )


# Heads: each takes a mood, "calm", "blink" or "glad"


def eyes(mood, y):
    if mood == "calm":
        return (ellipse(28, y, 8, 11, flat(INK), outline=0) + dots([(26, y - 4)], 3.2, WHITE)).both_sides()
    return line(f"M18 {y + 2}q10 {-14 if mood == 'glad' else 8} 20 0").both_sides()


def cheeks(y):
    return ellipse(48, y, 12, 8, flat(PINK), outline=0, opacity=0.7).both_sides()


def mouth(mood, y):
    if mood == "glad":
        return path(f"M-16 {y}h32q-2 20-16 20t-16-20z", flat("#a8323a"), outline=4) + dots([(0, y + 13)], 5, PINK)
    return line(f"M-15 {y + 2}q7 9 15 0q8 9 15 0", width=4)


def bear_head(mood):
    ear = circle(56, -46, 24, FUR) + dots([(56, -46)], 12, CREAM)
    hat = merge(circle(-24, -92, 20, WHITE), circle(24, -92, 20, WHITE), circle(0, -102, 23, WHITE))
    return group(
        ear.both_sides(),
        ellipse(0, 0, 74, 63, FUR),
        shine(-42, -30, 14, 7, opacity=0.35),
        ellipse(0, 24, 32, 26, flat(CREAM), outline=0),
        eyes(mood, -8),
        cheeks(16),
        mouth(mood, 24),
        ellipse(0, 11, 11, 7, flat(INK), outline=0),
        (hat + rect(0, -68, 62, 24, WHITE, 6)).rotate(8),
    )


def snowman_head(mood):
    return group(
        ellipse(0, 0, 68, 61, SNOW),
        eyes(mood, -6),
        cheeks(18),
        mouth(mood, 28) if mood == "glad" else dots([(x, 40 - x * x / 55) for x in (-24, -12, 0, 12, 24)], 4, INK),
        path("M-4 2q-9 10 0 19l42-5z", ORANGE, outline=4),
        path("M-56-44q10-66 70-66q44 0 62 44q-20-14-30-6l10 28z", RED),
        circle(78, -60, 15, WHITE),
        rect(0, -43, 134, 28, WHITE, 14),
    )


def rabbit_head(mood):
    ear = ellipse(0, -46, 20, 52, RABBIT_FUR) + ellipse(0, -44, 9, 36, flat(PINK), outline=0)
    return group(
        ear.rotate(-12).at(-24, -36),
        ear.rotate(24).at(24, -34),
        path("M0-56c44 0 62 34 70 66c4 34-34 48-70 48s-74-14-70-48c8-32 26-66 70-66z", RABBIT_FUR),
        eyes(mood, -6),
        cheeks(18),
        None if mood == "glad" else rect(0, 34, 16, 15, flat(WHITE), 3, outline=3),
        mouth(mood, 22),
        path("M-8 8h16l-8 10z", PINK, outline=3),
        line("M58 10l24-6M60 22l24 3", width=3).both_sides(),
        star(-42, -44, 17, YELLOW, points=6, inner=0.68, radius=5, outline=3) + dots([(-42, -44)], 5, ORANGE),
    )


# Bodies, centred 75 above the ground, and arms that hang from their shoulder


def bear_body():
    return group(
        (rect(28, 48, 36, 40, FUR, 12) + ellipse(34, 63, 29, 14, RED)).both_sides(),
        path("M-56 18h112v30h-48l-8-8l-8 8h-48z", WHITE),
        path("M-42-66h84q20 40 17 92h-118q-3-52 17-92z", BLUE),
        patch("M-40-40h12v63h-14zM28-40h12l2 63h-14z", WHITE, 0.8),
        star(0, -10, 21, GOLD, radius=2, outline=3),
    )


def snowman_body():
    return group(
        ellipse(0, 4, 78, 72, SNOW),
        dots([(0, -10), (0, 16), (0, 42)], 7, INK),
        rect(36, -20, 28, 64, GREEN, 6).rotate(-10, 36, -50),
        rect(0, -52, 122, 30, GREEN, 15),
        line("M-34-62v20M-8-62v22M18-62v22", WHITE, 7, 0.7),
    )


def rabbit_body():
    return group(
        circle(60, 40, 19, WHITE),
        path("M-36-66h72q28 60 16 104q-8 26-52 26t-52-26q-12-44 16-104z", RABBIT_FUR),
        path("M-38-64h22l12 60l-16 34l-35-8q-1-44 17-86z", PURPLE).both_sides(),
        ellipse(36, 62, 33, 15, RABBIT_FUR).both_sides(),
        path("M0-40l24-12v26z", TEAL, outline=4).both_sides() + circle(0, -39, 7, TEAL, outline=4),
    )


def paw(colour, sleeve=None):
    return merge(rect(0, 26, 28, 72, colour, 14), circle(0, 52, 17, colour)) + (sleeve and rect(0, 6, 36, 38, sleeve, 13))


def twig():
    return tube("M0 0v46", BROWN, 8) + merge(ellipse(0, 56, 16, 19, RED), circle(-15, 50, 7, RED)) + rect(0, 39, 30, 11, WHITE)


# Acting. In a rig y runs up, and a raised arm turns away from the body.


def swing(low, high, seconds, times=1):
    return [[seconds * i / (2 * times), high if i % 2 else low] for i in range(2 * times + 1)]


def act(seconds, left=(0, 8), right=(0, 8), beats=1, hop=0, tilt=3, mood="calm", **props):
    face = [[0, "{folder}/head_" + mood]]
    if mood == "calm":
        face += [[seconds * 0.7, "{folder}/head_blink"], [seconds * 0.7 + 0.12, "{folder}/head_calm"]]
    keys = {
        "body": {"y": swing(0, hop, seconds, beats), "scaleY": swing(1, 1.03, seconds, beats)},
        "head": {"rotation": swing(-tilt, tilt, seconds), "image": face},
        "left": {"rotation": swing(-left[0], -left[1], seconds, beats)},
        "right": {"rotation": swing(*right, seconds, beats)},
    }
    return {"duration": seconds, "keys": keys | props}


def shown(**tracks):
    return {"alpha": [[0, 1]]} | tracks


def juggled(phase, seconds, steps=12):
    course = ring_points(steps, 122, 105, start=360 * phase)
    course.append(course[0])
    times = [seconds * i / steps for i in range(steps + 1)]
    return shown(x=[[t, x] for t, (x, _) in zip(times, course)], y=[[t, 215 - y] for t, (_, y) in zip(times, course)])


def bear_clips():
    fall = [[0, 380], [0.5, 150], [0.7, 190], [0.9, 150]]
    cup = {"alpha": [[0, 0], [0.15, 1], [2.4, 1], [2.67, 0]], "x": [[0, 122]], "y": fall}
    resting_ball = shown(x=[[0, 112]], y=[[0, 32]])
    return {
        "idle 1": act(2.5, ball=resting_ball),
        "idle 2": act(1.25, right=(95, 135), beats=2, mood="glad", ball=resting_ball),
        "idle 3": act(1.25, (20, 50), (20, 50), 2, 10, ball=shown(x=[[0, 112]], y=swing(32, 120, 1.25, 2))),
        "lifted ball": act(
            1, (10, 20), (80, 105), mood="glad", ball=shown(x=[[0, 122]], y=swing(165, 270, 1), rotation=[[0, 0], [1, 360]])
        ),
        "Cup drop": act(2.67, (60, 130), (60, 66), 3, 8, mood="glad", cup=cup),
    }


def snowman_clips():
    return {
        "smile": act(1.25, (15, 25), (85, 125), 2, mood="glad"),
        "idle": act(2.5, (15, 30), (15, 30)),
        "smile 2": act(1.134, (50, 115), (50, 115), 2, 18, 7, "glad"),
    }


def rabbit_clips():
    toss = shown(x=[[0, 110], [1.1, -110], [2.167, 110]], y=swing(135, 340, 2.167, 2), rotation=[[0, 0], [2.167, 720]])
    eggs = {f"egg_{i}": juggled(i / 3, 1.25) for i in range(3)}
    return {
        "idle": act(2.5, right=(42, 46), egg_0=shown(x=[[0, 110]], y=swing(122, 128, 2.5))),
        "catch": act(2.167, (45, 100), (45, 100), 2, 8, 8, egg_0=toss),
        "juggle": act(1.25, (40, 85), (85, 40), 3, 4, mood="glad", **eggs) | {"linear": True},
    }


def mascot(name, head, body, arm, clips, props):
    folder = f"passes/{name}"
    for mood in ("calm", "blink", "glad"):
        save(f"{folder}/head_{mood}", 200, 290, head(mood))
    save(f"{folder}/body", 180, 170, body)
    save(f"{folder}/arm", 60, 170, arm)
    for prop, picture in props.items():
        save(f"{folder}/{prop}", 110, 110, picture)
    parts = [
        {"name": "shadow", "image": "passes/shadow"},
        {"name": "left", "parent": "body", "image": f"{folder}/arm", "x": -50, "y": 36, "rotation": -25},
        {"name": "right", "parent": "body", "image": f"{folder}/arm", "x": 50, "y": 36, "rotation": 25},
        {"name": "body", "image": f"{folder}/body", "y": 75},
        {"name": "head", "parent": "body", "image": f"{folder}/head_calm", "y": 60, "offset": [0, 46]},
    ] + [{"name": prop, "image": f"{folder}/{prop}", "alpha": 0} for prop in props]
    save_rig(folder, {"parts": parts, "variables": {"folder": folder}, "clips": clips})


def make():
    save("passes/shadow", 200, 50, shadow(0, 0, 90, 16))
    trophies = {"ball": ball(), "cup": trophy().scale(0.8)}
    mascot("event_pass", bear_head, bear_body(), paw(FUR, BLUE), bear_clips(), trophies)
    mascot("december_pass", snowman_head, snowman_body(), twig().at(0, 8), snowman_clips(), {})
    eggs = {f"egg_{i}": egg(colour).scale(0.85) for i, colour in enumerate(EGG_COLOURS)}
    mascot("spring_pass", rabbit_head, rabbit_body(), paw(RABBIT_FUR), rabbit_clips(), eggs)
