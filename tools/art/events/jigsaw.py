"""The picture puzzle: its two pictures, and the pieces that cover them."""

from draw import circle, ellipse, flat, gleam, gradient, group, line, path, rect, save, shadow
from effects import twinkle
from events.scenery import HEIGHT, glow, plain, save_scenery, wash
from icons import burger
from kitchen_kit.foods import cherry, dollop, strawberry
from lettering import lettering
from menu.nature import bush, cloud, palm, parasol, round_tree
from palette import BLUE, CHOCOLATE, CREAM, GLASS, GOLD, GREEN, INK, IRON, ORANGE, PINK, PURPLE, RED, SAND, SKY, STEEL
from palette import TEAL, WHITE, YELLOW, lighter

COLUMNS, ROWS, PIECE = 4, 2, 220
SIZE = (COLUMNS * PIECE, ROWS * PIECE)


def outline(index):
    """A piece's edge. Tabs and notches alternate, and the picture's own edges are straight."""
    row, column = divmod(index, COLUMNS)
    tab = 1 if (row + column) % 2 else -1
    sides = (tab * (row > 0), -tab * (column < COLUMNS - 1), tab * (row < ROWS - 1), -tab * (column > 0))
    half = PIECE / 2
    data = f"M{-half} {-half}"
    for turns, bulge in enumerate(sides):
        def point(along, out):
            x, y = along, -half - out * bulge
            for _ in range(turns):
                x, y = -y, x
            return f"{x:g} {y:g}"

        data += f"L{point(-18, 0)}C{point(-56, 62)} {point(56, 62)} {point(18, 0)}L{point(half, 0)}"
    return data + "z"


def centre(index):
    row, column = divmod(index, COLUMNS)
    return ((column - (COLUMNS - 1) / 2) * PIECE, (row - (ROWS - 1) / 2) * PIECE)


def band(top, bottom, *colours):
    return rect(0, (top + bottom) / 2, 900, bottom - top, gradient(*colours), 0, outline=0)


def snack_van():
    """A burger van on the beach."""
    awning = [path(f"M{x}-58h38v24a19 16 0 0 1-38 0z", RED if i % 2 else WHITE, outline=4) for i, x in enumerate(range(-150, 40, 38))]
    wheels = [circle(x, 110, 34, IRON) + circle(x, 110, 14, STEEL, outline=4) for x in (-110, 110)]
    van = group(shadow(0, 140, 200, 16), path("M-180 104v-160q0-22 22-22h250q26 0 38 24l46 70v88z", TEAL),
                rect(-2, 80, 360, 44, CREAM), rect(-55, 0, 180, 84, gradient(CHOCOLATE, "#a9683a")), awning,
                rect(-55, 44, 204, 14, GOLD), path("M70-52h30l42 66h-72z", GLASS), circle(168, 46, 11, YELLOW, outline=4),
                wheels, burger().scale(1.05).at(-40, -128))
    waves = [line(f"M{x} {y}q14-12 28 0t28 0", WHITE, 4) for x, y in ((-400, 20), (-290, 44), (250, 16), (350, 44))]
    return group(band(-220, 0, SKY, "#e6f8ff"), circle(-320, -130, 48, YELLOW), cloud().scale(0.6).at(190, -160),
                 band(-10, 80, BLUE, lighter(TEAL)), waves, path("M-460 84q230-34 460-10t460-6v170h-920z", SAND),
                 parasol().scale(0.8).at(-320, 170), palm().at(310, 170), van.at(-10, 44))


def garden_party():
    """A tall cake on a garden table."""
    def tier(y, width, colour):
        drips = "".join("a15 14 0 0 1-30 0" for _ in range(width // 30))
        return rect(0, y, width, 70, colour, 12) + path(f"M{-width / 2} {y - 24}q0-14 14-14h{width - 28}q14 0 14 14v8{drips}z", WHITE, outline=4)

    cake = group(ellipse(0, 112, 176, 18, WHITE), tier(72, 300, CHOCOLATE), tier(4, 210, PINK), tier(-64, 120, GOLD),
                 dollop().at(0, -112), cherry().at(0, -146), strawberry().at(126, 20).both_sides(), strawberry().at(82, -48).both_sides())
    balloons = [line(f"M{x} {y + 40}Q{x} 60 290 140", width=3) + ellipse(x, y, 36, 44, colour) + gleam(f"M{x - 22} {y - 8}q2-16 14-22")
                for x, y, colour in ((240, -110, RED), (370, -90, BLUE), (306, -150, YELLOW))]
    cloth = rect(0, 190, 680, 110, WHITE, 20) + group(plain(x, 192, 40, 100, RED, 0.5) for x in range(-280, 300, 80))
    return group(band(-220, 100, "#ffc7d8", "#fff3c9"), cloud().scale(0.6).at(-150, -160),
                 path("M-460 70q230-70 460-10t460-10v190h-920z", GREEN), round_tree(fruit=ORANGE).at(-330, 100),
                 bush().at(390, 150), balloons, cloth, cake.at(0, 24))


def cover(index):
    colour = PURPLE if sum(divmod(index, COLUMNS)) % 2 else lighter(PURPLE, 0.22)
    return group(path(outline(index), colour), gleam("M-92-56v-26q0-10 10-10h30"), lettering("?", 84, lighter(colour, 0.6), 0))


def table():
    planks = [plain(x, 0, 4, HEIGHT, INK, 0.2) for x in range(-560, 640, 160)]
    loose = [path(outline(index), colour, outline=14).scale(0.3).rotate(turn).at(x, y) for index, colour, turn, x, y in (
        (1, GOLD, 20, -560, -250), (6, TEAL, -25, 560, -240), (5, PINK, -15, -555, 140), (2, GREEN, 30, 560, 150))]
    stars = [twinkle(size).at(x, y) for x, y, size in ((-330, -330, 20), (300, -325, 24))]
    return group(wash("#6b4aa8", "#45307a"), planks, glow(0, -40, 560, "#e9d4ff", 0.5), loose, stars)


def make():
    save_scenery("puzzle", table())
    indices = range(COLUMNS * ROWS)
    seams = [path(outline(index), None, outline=2, opacity=0.2).at(*centre(index)) for index in indices]
    for number, picture in enumerate((snack_van(), garden_party())):
        save(f"events/puzzle/picture_{number}", *SIZE, picture, seams)
        for index in indices:
            x, y = centre(index)
            save(f"events/puzzle/piece_{number * len(indices) + index}", PIECE, PIECE, picture.at(-x, -y))
    for index in indices:
        save(f"events/puzzle/cover_{index}", 330, 330, cover(index))
        save(f"events/puzzle/socket_{index}", 330, 330, path(outline(index), flat("#3a2a5e"), outline=3))
    save("events/puzzle/next", 170, 170, glow(0, 0, 84, YELLOW, 0.7), path(outline(5), GOLD, outline=14).scale(0.34),
         lettering("+1", 34).at(0, 2))
