"""The game's colours, and ways to derive one from another. A colour is "#rrggbb"."""

import colorsys

INK = "#4a2a22"
WHITE = "#ffffff"
CREAM = "#fff3dc"
SAND = "#f3dcb6"
WOOD = "#e5a056"
BROWN = "#94542e"
CHOCOLATE = "#653822"
RED = "#ee5546"
ORANGE = "#ff9a2b"
GOLD = "#fbc63a"
YELLOW = "#ffe05c"
GREEN = "#72c63e"
LEAF = "#3f9b3c"
TEAL = "#3fb8b0"
SKY = "#8fd8f5"
BLUE = "#4aa3ee"
NAVY = "#3a5693"
PURPLE = "#9c6ade"
PINK = "#ff93b3"
RUBY = "#f23d6b"
GLASS = "#e4f4fb"
STEEL = "#ced8de"
GREY = "#8c99a4"
IRON = "#4d5563"
BLACK = "#332b38"


def _channels(colour):
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return [int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4)]


def _colour(channels):
    return "#" + "".join(f"{round(max(0, min(1, channel)) * 255):02x}" for channel in channels)


def mix(first, second, amount=0.5):
    """The colour `amount` of the way from `first` to `second`."""
    return _colour(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def lighter(colour, amount=0.2):
    """The colour in warm light."""
    return mix(colour, "#fffff4", amount)


def darker(colour, amount=0.2):
    """The colour in shade: deeper and richer rather than greyer. Yellows lean to orange, as painted shadows do."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    warm = 0.04 < hue < 0.18 and saturation > 0.05
    if warm:
        hue -= amount * 0.12 * min(1, (hue - 0.04) / 0.09)
    if saturation > 0.02:
        saturation = min(1, saturation + amount * 0.45)
    return _colour(colorsys.hsv_to_rgb(hue, saturation, value * (1 - amount * (0.55 if warm else 0.8))))
