"""The spin event: a fairground wheel."""

from draw import around, circle, group, path, polygon, save, star
from events.scenery import HEIGHT, bunting, glow, plain, save_scenery, wash
from lettering import lettering
from palette import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, WHITE

SLICES = (RED, ORANGE, GREEN, BLUE, PURPLE, PINK)


def wheel():
    wedge = "M0 0L-135-233.8A270 270 0 0 1 135-233.8z"
    slices = [group(path(wedge, colour), lettering(str(i + 1), 90).at(0, -180)).rotate(60 * i) for i, colour in enumerate(SLICES)]
    bulbs = around(circle(0, -290, 10, WHITE, outline=3), 18)
    return group(circle(0, 0, 312, GOLD, outline=7), slices, bulbs, circle(0, 0, 56, GOLD), star(0, 2, 38, WHITE, radius=4, outline=4))


def make():
    stripes = [plain(x, 0, 80, HEIGHT, RED, 0.3) for x in range(-640, 700, 160)]
    save_scenery("wheel", wash(CREAM, "#ffe2b0"), stripes, glow(-200, 40, 460), bunting())
    save("events/wheel/wheel", 640, 640, wheel())
    save("events/wheel/pointer", 90, 110, polygon([(-38, -46), (38, -46), (0, 50)], RED, 12))
