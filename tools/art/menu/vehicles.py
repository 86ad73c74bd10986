"""The restaurant train, and the airfield whose plane flies to the next zone."""

from draw import around, circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, save, save_rig, shadow
from draw import shine, star, tube
from palette import BLUE, CREAM, GLASS, GOLD, INK, IRON, ORANGE, RED, SKY, STEEL, TEAL, WHITE, darker


def wheel():
    spokes = around(line("M0 0v-26", darker(RED, 0.4), 5), 6)
    return group(circle(0, 0, 36, IRON), circle(0, 0, 27, RED, outline=3), spokes, circle(0, 0, 9, GOLD, outline=3))


def chassis():
    return group(
        tube("M-288 2h576", IRON, 10),
        [rect(x, 2, 14, 34, GOLD, 5, outline=4) for x in (-286, 286)],
        rect(0, 0, 530, 36, IRON, 10),
        dots([(x, 0) for x in range(-240, 241, 60)], 4, STEEL),
    )


def locomotive():
    return group(
        polygon([(-250, 170), (-196, 96), (-170, 170)], RED, 8), line("M-226 164l30-44M-200 164l12-36", INK, 4),
        path("M-150-30l-8-70l-24-44h104l-24 44l-8 70z", IRON), rect(-130, -148, 120, 26, GOLD, 10),
        path("M-44-36q0-56 34-56t34 56z", GOLD),
        ellipse(-190, 32, 32, 66, IRON), rect(-60, 32, 270, 150, TEAL, 36),
        [rect(x, 32, 18, 154, GOLD, 6, outline=4) for x in (-130, -10)], gleam("M-108-18h78M10-18h40", 9),
        circle(-214, -22, 22, GOLD), circle(-218, -22, 11, flat(WHITE), outline=0),
        rect(146, -6, 170, 250, RED, 16), rect(146, -48, 104, 92, SKY, 20), gleam("M116-30l36-44", 8),
        star(146, 56, 32, GOLD, radius=4, outline=4),
        path("M40-124q106-56 212 0v20h-212z", IRON),
        tube("M200 128h56", IRON, 10), rect(20, 126, 440, 38, IRON, 10),
    )


def plane():
    return group(
        tube("M50 40l-10 44M-90 24l-8 40", IRON, 6, 4), circle(40, 88, 20, IRON), circle(40, 88, 7, STEEL, outline=0),
        path("M-116-14l-34-74h40l50 62z", RED),
        path("M0-40q16-46 56-40q24 6 32 42z", GLASS), gleam("M26-52q10-16 26-16"),
        path("M-150-16q130-36 250-26q46 8 46 44t-46 46q-130 6-250-40q-12-12 0-24z", CREAM),
        path("M100-42q46 8 46 44t-46 46q14-46 0-90z", RED), line("M-120-4h190", RED, 9),
        ellipse(14, 24, 74, 17, RED), shine(-10, 18, 26, 4, 0), ellipse(-134, -2, 36, 9, RED),
    )


def airfield():
    tower = group(
        polygon([(-44, 0), (-30, -230), (30, -230), (44, 0)], CREAM, 6),
        [polygon([(-40 + i * 5, -50 - i * 90), (-38 + i * 5, -90 - i * 90), (38 - i * 5, -90 - i * 90), (40 - i * 5, -50 - i * 90)], RED, outline=4) for i in (0, 1)],
        polygon([(-54, -236), (-68, -306), (68, -306), (54, -236)], SKY, 6), line("M-20-304l3 66M20-304l-3 66"),
        rect(0, -230, 130, 20, STEEL), path("M-80-304q80-66 160 0z", RED),
        line("M0-338v-34"), polygon([(0, -376), (62, -364), (0, -350)], ORANGE, 4, outline=4),
    )
    hangar = group(
        path("M-170 0v-90q0-130 170-130t170 130v90z", BLUE), path("M-124 0v-80q0-94 124-94t124 94v80z", darker(BLUE, 0.55)),
        gleam("M-146-110q14-70 90-88", 8), star(0, -197, 16, GOLD, outline=3),
    )
    return group(shadow(0, 200, 270, 20), hangar.at(70, 196), tower.at(-180, 196))


def spin(duration, turns):
    return {"rotation": [[0, 0], [duration, 360 * turns]]}


def rolling_rig(body, wheel_xs, extra_parts=()):
    """A vehicle on the rails, which are at y = 0."""
    wheels = [{"name": f"wheel{i}", "image": "menu/train/wheel", "x": x, "y": 36} for i, x in enumerate(wheel_xs)]
    roll = lambda duration, turns: {part["name"]: spin(duration, turns) for part in wheels}
    return {
        "parts": [*extra_parts, body, *wheels],
        "clips": {
            "idle": {"duration": 1},
            "move start": {"duration": 0.5, "keys": roll(0.5, 1 / 6)},
            "move loop": {"duration": 0.5, "linear": True, "keys": roll(0.5, 1 / 3)},
            "move end": {"duration": 0.5, "keys": roll(0.5, 1 / 6)},
            "connect": {"duration": 0.5, "keys": {"body": {"x": [[0, 0], [0.1, -10], [0.25, 6], [0.5, 0]]}}},
        },
    }


def locomotive_rig():
    puffs = [{"name": f"puff{i}", "image": "menu/cloud", "x": -130, "y": 370, "scale": 0.3} for i in range(3)]
    rig = rolling_rig({"name": "body", "image": "menu/train/locomotive", "y": 196}, (-130, -40, 90, 180), puffs)
    keys = {"body": {"y": [[t / 4, 3 * (t % 2)] for t in range(9)]}}
    for i, puff in enumerate(puffs):
        # Each puff ends where the next begins, so the loop reads as one rising trail.
        step = lambda value: [[0, value(i)], [2, value(i + 1)]]
        keys[puff["name"]] = {
            "x": step(lambda n: 18 * n * n), "y": step(lambda n: 55 * n),
            "scale": step(lambda n: 0.6 + 0.6 * n), "alpha": step(lambda n: (0, 1, 0.8, 0)[n]),
        }
    rig["clips"]["idle"] = {"duration": 2, "linear": True, "keys": keys}
    return rig


def plane_rig():
    whirl = lambda duration: {"scaleY": [[t / 10, 0.15 if t % 2 else 1] for t in range(duration * 10 + 1)]}
    take_off = {"x": [[0, 0], [1.5, 0], [5, 1700]], "y": [[0, 0], [2.2, 0], [5, 700]], "rotation": [[2, 0], [3, 18]]}
    landing = {"x": [[0, -1900], [5, 0]], "y": [[0, 900], [4.2, 0]], "rotation": [[0, -14], [3.4, -8], [4.2, 0]]}
    return {
        "parts": [{"name": "body", "image": "menu/plane", "y": 106}, {"name": "propeller", "parent": "body", "image": "menu/propeller", "x": 154}],
        "clips": {
            "idle": {"duration": 1, "keys": {"propeller": whirl(1)}},
            "on": {"duration": 5, "keys": {"body": take_off, "propeller": whirl(5)}},
            "off": {"duration": 5, "keys": {"body": landing, "propeller": whirl(5)}},
        },
    }


def make():
    save("menu/train/wheel", 80, 80, wheel())
    save("menu/train/chassis", 610, 50, chassis())
    save("menu/train/locomotive", 540, 360, locomotive())
    save("menu/plane", 360, 230, plane())
    save("menu/propeller", 40, 140, ellipse(0, 0, 9, 64, STEEL, outline=4), circle(0, 0, 13, GOLD, outline=4))
    save("menu/airfield", 560, 460, airfield())
    save_rig("menu/train_car", rolling_rig({"name": "body", "image": "menu/train/chassis", "y": 64}, (-200, -116, 116, 200)))
    save_rig("menu/locomotive", locomotive_rig())
    save_rig("menu/plane", plane_rig())
