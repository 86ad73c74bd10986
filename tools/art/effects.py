"""Particles and glows. All but the flame are white, so that the game can tint them."""

from draw import around, circle, flat, gleam, gradient, group, line, path, radial, rect, save, scallop
from palette import WHITE

SNOW = flat(WHITE)


def twinkle(size, colour=WHITE):
    near = round(size * 0.14, 1)
    course = f"M0-{size}Q{near}-{near} {size} 0Q{near} {near} 0 {size}Q-{near} {near}-{size} 0Q-{near}-{near} 0-{size}z"
    return path(course, flat(colour), outline=0)


def glow(radius, strength=1):
    return circle(0, 0, radius, radial(*((WHITE, strength * share) for share in (1, 0.8, 0.42, 0.13, 0))), outline=0)


def rays():
    fading = gradient((WHITE, 0), (WHITE, 0.5), (WHITE, 0.9))
    broad, narrow = (path(f"M0 0L-{w}-{reach}H{w}z", fading, outline=0) for w, reach in ((36, 250), (12, 210)))
    return around(broad, 10) + around(narrow, 10, start=18) + glow(130, 0.8)


def steam():
    wisp = path("M2 54c-34-30 14-48-4-74c-10-16-4-28 6-36c-4 22 20 28 14 54c-5 22-26 30-16 56z", SNOW, outline=0)
    return wisp.fade(0.85).at(-16, 0) + wisp.fade(0.7).scale(0.7).at(18, 10)


def smoke():
    curls = line("M-30-4a17 17 0 0 1 26-18M6 26a17 17 0 0 0 26-16", "#d5d5d5", 5)
    return scallop(0, 0, 48, 42, gradient(WHITE, "#d2d2d2"), 7, 0.75, outline=0) + curls


def flame():
    return group(
        path("M0 55c-44 0-54-42-32-72q3 12 11 15c-4-24 8-42 26-54c-3 24 14 30 19 46q7-5 8-15c24 32 14 80-32 80z",
             gradient("#ff5a3c", "#ff9a2b")),
        path("M0 48c-24 0-27-22-16-36q3 6 7 7q0-17 11-27c2 18 20 22 20 38q-1 18-22 18z",
             gradient("#ffc93c", "#fff3b0"), outline=0),
    )


def bubble():
    skin = circle(0, 0, 28, radial((WHITE, 0.05), (WHITE, 0.12), (WHITE, 0.5)), outline=3, ink=WHITE)
    return skin + gleam("M-18-5a19 19 0 0 1 12-13", opacity=0.95)


def puff():
    return scallop(0, 0, 38, 34, SNOW, 6, 0.8, outline=0) + around(circle(0, -56, 5, SNOW, outline=0), 6, start=5)


def make():
    save("effects/sparkle", 64, 64, glow(22, 0.7), twinkle(31))
    save("effects/glow", 256, 256, glow(127))
    save("effects/rays", 512, 512, rays())
    save("effects/steam", 80, 120, steam())
    save("effects/confetti", 28, 20, rect(0, 0, 26, 15, SNOW, 3, outline=0))
    save("effects/bubble", 64, 64, bubble())
    save("effects/ring", 128, 128, circle(0, 0, 58, None, ink=WHITE, outline=8))
    for draw in (smoke, flame, puff):
        save(f"effects/{draw.__name__}", 128, 128, draw())
