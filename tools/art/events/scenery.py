"""What the events' panels share: the scenery behind each, and the reward chests."""

from draw import circle, flat, gradient, group, line, patch, path, polygon, radial, rect, save
from palette import BLUE, BROWN, GOLD, GREEN, INK, PINK, PURPLE, RED, TEAL, WHITE
from treasure import chest, chest_open

WIDTH, HEIGHT = 1284, 844
CHEST_COLOURS = (BROWN, TEAL, PURPLE, RED)


def wash(*colours):
    """Fills the whole scenery, top to bottom."""
    return rect(0, 0, WIDTH, HEIGHT, gradient(*colours), 0, outline=0)


def glow(x, y, radius, colour=WHITE, strength=0.6):
    return circle(x, y, radius, radial((colour, strength), (colour, 0)), outline=0)


def hill(y, rise, colour, lean=0):
    """Ground from `y` down, swelling by `rise`."""
    return path(f"M-700 {y}Q{lean} {y - 2 * rise} 700 {y}V500H-700z", colour)


def bunting(y=-400, sag=70, colours=(RED, GOLD, GREEN, BLUE, PINK)):
    flags = []
    for i, x in enumerate(range(-600, 601, 80)):
        drop = sag * (1 - (x / 660) ** 2)
        flags.append(polygon([(-28, 0), (28, 0), (0, 56)], colours[i % len(colours)], 4, outline=4).at(x, y + drop))
    return group(line(f"M-660 {y}Q0 {y + 2 * sag} 660 {y}"), flags)


def save_scenery(event, *pictures):
    """Writes a panel's scenery inside a dark rim with rounded inner corners."""
    x, y = WIDTH / 2, HEIGHT / 2
    corner = patch(f"M{x} {y}h-30q24-4 26-26h4z", INK).both_sides()
    rim = rect(0, 0, WIDTH - 4, HEIGHT - 4, None, 0, outline=8)
    save(f"events/{event}/scenery", WIDTH, HEIGHT, pictures, corner, corner.scale(1, -1), rim)


def plain(x, y, width, height, colour, opacity=1, radius=0):
    """A flat rectangle with no outline."""
    return rect(x, y, width, height, flat(colour), radius, outline=0, opacity=opacity)


def make():
    for grade, colour in enumerate(CHEST_COLOURS):
        save(f"events/boxes/closed_{grade}", 128, 128, chest(colour))
        save(f"events/boxes/open_{grade}", 128, 128, chest_open(wood=colour))
