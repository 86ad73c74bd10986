"""What is on sale: baskets, crates, carts and heaps of presents."""

import items
from draw import circle, dots, ellipse, flat, gleam, group, line, path, polygon, rect, save, scallop, shadow, tube
from effects import twinkle
from icons import energy, video
from palette import BLUE, BROWN, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, darker
from treasure import BULLION, chest_open, coin, coin_stack, gift, heap, ruby, sack, small

SIZE = (320, 250)
GROUND = 104


def scene(*pictures, width=130):
    sparkles = twinkle(17).at(-width, -66) + twinkle(12).at(width + 4, -40)
    return group(shadow(0, GROUND, width + 14, 16), pictures, sparkles)


def basket(contents):
    weave = [line(f"M{-88 + 5 * i} {42 + 22 * i}h{176 - 10 * i}", darker(WOOD, 0.35), 4) for i in range(3)]
    ribs = [line(f"M{x} 26L{x * 0.84} 100", darker(WOOD, 0.35), 4) for x in (-60, -20, 20, 60)]
    return group(
        tube("M-84 20c0-170 168-170 168 0", WOOD, 12),
        contents,
        path("M-100 18h200l-16 74q-3 14-18 14h-132q-15 0-18-14z", WOOD),
        weave,
        ribs,
        rect(0, 20, 216, 22, darker(WOOD, 0.12), 11),
        polygon([(-46, 9), (46, 9), (0, 66)], RED, 6),
        dots([(-20, 20), (20, 20), (0, 20), (-10, 35), (10, 35), (0, 49)], 4, CREAM),
    )


def crate(contents, colour=WOOD, badge=None):
    return group(
        contents,
        [rect(0, y, 220, 31, colour, 5) for y in (28, 59, 90)],
        rect(100, 59, 26, 98, darker(colour, 0.15), 6).both_sides(),
        dots([(x, y) for x in (-100, 100) for y in (26, 92)], 4, darker(colour, 0.6)),
        gleam("M-76 22h44", opacity=0.5),
        badge and circle(0, 60, 36, CREAM) + badge.scale(0.44).at(0, 60),
    )


def cart(contents, colour):
    wheel = circle(0, 0, 26, BROWN) + circle(0, 0, 10, BULLION, outline=4)
    return group(
        contents,
        path("M-118 0h236l-22 82h-192z", colour),
        rect(0, 2, 254, 22, BULLION, 10),
        gleam("M-96 26l8 32", 7, 0.45),
        small(ruby(), 0, 46, 0.42),
        wheel.at(70, 84).both_sides(),
    )


def propped(*pictures, y=-22, pitch=66, scale=0.72):
    """A fan of goods that stick out of a container."""
    middle = (len(pictures) - 1) / 2
    return group(
        small(picture, (i - middle) * pitch, y + 10 * abs(i - middle), scale, (i - middle) * 14)
        for i, picture in sorted(enumerate(pictures), key=lambda entry: -abs(entry[0] - middle))
    )


def loose():
    return coin_stack(3).scale(0.8).at(-122, 100) + small(ruby(), 124, 86, 0.42, 20)


def bundles():
    hoard = chest_open(heap(ruby(), (2, 3, 4), -10, 0.29), TEAL).scale(1.8).at(0, 16)
    return [
        scene(basket(propped(coin(), ruby(), energy(), y=-20, pitch=54, scale=0.66))),
        scene(crate(propped(items.anti_overcook(), coin(), ruby(), energy(), y=-34, pitch=56, scale=0.8),
                    badge=coin()), loose()),
        scene(hoard, small(items.auto_serve(), -106, 62, 0.7, -10), coin_stack(6).scale(0.9).at(112, 96)),
    ]


def starter():
    goods = propped(items.anti_overcook(), items.double_coin(), ruby(), energy(), y=-26, pitch=58, scale=0.74)
    hat = scallop(0, -14, 38, 22, WHITE, 7) + rect(0, 16, 50, 22, WHITE, 5)
    box = group(rect(0, 62, 204, 88, TEAL, 10), rect(0, 62, 40, 88, RED, 2), rect(0, 22, 224, 26, TEAL, 8))
    return scene(goods, box, circle(0, 62, 38, GOLD), hat.scale(0.66).at(0, 64), loose())


def flash(first, second, colour):
    bolt = polygon([(26, -120), (-52, -10), (-6, -10), (-26, 60), (56, -56), (10, -56)], YELLOW, 5, outline=6)
    goods = small(first, -62, -22, 0.9, -14) + small(second, 64, -22, 0.9, 14)
    return scene(bolt, crate(goods, colour, ruby()))


def platter(size, colour):
    """A daily offer, served on a tray; `size` runs from 1 to 5."""
    rows = [(1, 2), (1, 2, 3), (2, 3, 4), (2, 3, 4), (1, 2, 3, 4)][size - 1]
    return scene(
        size > 3 and sack(coin(), colour).scale(0.8).at(-66, -6),
        size > 4 and sack(ruby(), PURPLE).scale(0.8).at(70, -6),
        path("M-40 84h80l14 22h-108z", darker(colour, 0.2)),
        ellipse(0, 66, 140, 28, colour),
        ellipse(0, 62, 116, 17, flat(STEEL), outline=3),
        coin_stack(size + 2).scale(0.85).at(-82, 64),
        small(energy(), 88, 22, 0.62, 14),
        heap(ruby(), rows, 46, 0.56 if size < 3 else 0.46),
    )


def gifts(count):
    places = [(0, 0, 1.25), (-92, 18, 0.95), (94, 22, 0.88), (-140, 42, 0.55), (142, 42, 0.55)]
    wraps = [(RED, GOLD), (TEAL, PINK), (PURPLE, YELLOW), (GREEN, RED), (BLUE, WHITE)]
    shown = 1 if count == 1 else count + 1 if count == 4 else count
    boxes = [gift(*wraps[i]).scale(scale).at(x, y) for i, (x, y, scale) in enumerate(places[:shown])]
    heaped = group(boxes[1:3], boxes[0], boxes[3:], small(ruby(), 56, 52, 0.4, 16))
    return group(shadow(0, 70, 70 + 24 * count, 12), heaped.at(24 if count == 2 else 0, 0))


def december_pack():
    snow = scallop(0, 92, 126, 16, WHITE, 12, 0.35)
    stocking = group(
        heap(ruby(), (2, 3), -72, 0.46),
        path("M-46-50h92v104q0 46-50 46h-56c-42 0-42-56-4-60l18-6z", RED),
        path("M-60 100c-42 0-42-56-4-60q14 30 4 60z", GREEN, outline=4),
        rect(0, -46, 120, 38, WHITE, 16),
        twinkle(20).at(2, 22),
    )
    return group(snow, stocking.at(16, 0), small(ruby(), 98, 80, 0.42, 18), twinkle(14).at(-90, -40))


def make():
    for number, picture in enumerate(bundles(), 1):
        save(f"shop/bundle_{number}", *SIZE, picture)
    save("shop/starter", *SIZE, starter())
    save("shop/ruby_cart", *SIZE, scene(cart(heap(ruby(), (3, 4, 5), -22, 0.54), RED)))
    save("shop/video_rubies", *SIZE,
         scene(video().scale(1.55).at(-26, 8), heap(ruby(), (1, 2), 82, 0.56).at(78, 0), width=116))
    save("shop/december_pack", 280, 260, december_pack())
    flash_sales = [
        (items.anti_overcook(), items.more_customers(), WOOD),
        (items.more_seconds(), items.double_coin(), ORANGE),
        (items.second_chance(), items.instant_cook(), TEAL),
        (items.auto_serve(), items.pudding(), RED),
    ]
    for number, sale in enumerate(flash_sales, 1):
        save(f"shop/flash_{number}", *SIZE, flash(*sale))
    for number in range(1, 6):
        for position, colour in enumerate((TEAL, GOLD)):
            save(f"shop/daily_{number}_{position}", *SIZE, platter(number, colour))
    for number in range(1, 5):
        save(f"shop/gifts_{number}", 360, 170, gifts(number))
