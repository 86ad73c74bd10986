"""The shop's awning and sign, and the tags and tickets of its offers."""

from draw import circle, dots, flat, gleam, gradient, group, line, path, polygon, rect, save, star
from effects import flame, twinkle
from icons import calendar, crown
from palette import CHOCOLATE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, RUBY, TEAL, WHITE, darker, lighter
from shop.seasons import egg, fir
from treasure import BULLION, gift, ruby, small

STRIPES = 14


def awning():
    def stripe(i):
        colour = RED if i % 2 else CREAM
        top, hem = (i - STRIPES / 2) * 94, (i - STRIPES / 2) * 101
        slope = path(f"M{top} -78h94L{hem + 101} 14h-101z", gradient(darker(colour, 0.16), lighter(colour, 0.1)))
        return slope + path(f"M{hem} 14h101v18a50.5 40 0 0 1-101 0z", colour)

    shade = group(path(f"M{(i - STRIPES / 2) * 101} 30h101v16a50.5 40 0 0 1-101 0z", flat(INK), outline=0, opacity=0.2)
                  for i in range(STRIPES))
    return group(shade, [stripe(i) for i in range(STRIPES)], rect(0, -80, 1350, 26, CHOCOLATE, 13))


def sign():
    bulbs = [(x, y) for x in range(-180, 181, 45) for y in (-57, 57)] + [(x, y) for x in (-207, 207) for y in (-24, 24)]
    return group(rect(0, 0, 444, 140, BULLION, 44, outline=6), rect(0, 0, 390, 92, TEAL, 28), dots(bulbs, 6, "#fffbe0"))


def sticker():
    return star(0, 0, 98, RED, 14, 0.84, 5, outline=6) + circle(0, 0, 73, None, outline=3, ink=lighter(RED, 0.55))


def percent(size):
    sign = group(circle(-14, -16, 9, None, outline=8, ink=WHITE), circle(14, 16, 9, None, outline=8, ink=WHITE),
                 line("M18-24l-36 48", WHITE, 8))
    return (sign.silhouette(INK, 4) + sign).scale(size / 50)


def sale_tag(colour):
    tag = polygon([(0, -58), (34, -28), (34, 52), (-34, 52), (-34, -28)], colour, 10)
    return group(tag, circle(0, -34, 7, flat(CREAM), outline=4), percent(42).at(0, 14)).rotate(24).at(-6, -2)


def pass_ticket(colour, emblem):
    outline = "M-130-80h260v54a26 26 0 0 0 0 52v54h-260v-54a26 26 0 0 0 0-52z"
    ticket = group(path(outline, BULLION, outline=7), rect(0, 0, 184, 124, colour, 18), gleam("M-116-66h50", 7), emblem)
    return group(ticket.rotate(-10).at(0, 30), crown().scale(0.9).rotate(-10).at(-16, -84), twinkle(20).at(118, -88))


def make():
    save("shop/awning", 1430, 196, awning())
    save("shop/sign", 456, 152, sign())
    save("shop/sticker", 208, 208, sticker())
    save("shop/sale_tag", 128, 128, sale_tag(PINK), small(ruby(), 34, 34, 0.44, 12))
    save("shop/hot_sale_tag", 128, 128, flame().scale(0.85).at(22, -8), sale_tag(RUBY).scale(0.9).at(-8, 6))
    save("shop/daily_offer", 128, 128, calendar().scale(0.86).at(-10, -8), gift(ORANGE, RED).scale(0.68).at(22, 24))
    for name, colour, emblem in (
        ("gold_pass", ORANGE, star(0, 4, 52, GOLD, radius=6)),
        ("december_pass", RED, fir().scale(0.44)),
        ("spring_pass", GREEN, egg(PINK).scale(0.52)),
    ):
        save(f"shop/{name}", 320, 290, pass_ticket(colour, emblem))
