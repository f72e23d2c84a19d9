"""The garden at dusk: cool blue-greens and violet shadows, against the gold of lanterns."""

INK = "#251b3a"  # Outlines and eyes. Nothing in the garden is black.
NIGHT = "#14142e"
SHADOW = "#2d2460"  # What every colour turns towards out of the light.
MOONLIGHT = "#fffbe6"  # And what it turns towards in it.
WHITE = "#fbf8ff"
CREAM = "#ffe9c4"

FLAME = "#fff6c2"
GOLD = "#ffcb47"
AMBER = "#ff9a33"
ORANGE = "#ee7233"
RED = "#dc4450"
ROSE = "#ff8fab"
PLUM = "#8d4a8f"
VIOLET = "#8a6fe0"
LILAC = "#c6b2ff"
BLUE = "#4f7fd9"
SKY = "#8fdcff"
FROST = "#dcf1ff"

MINT = "#a5f0c5"
LEAF = "#5fb866"
MOSS = "#84a850"
LAWN = "#4c8579"
HEDGE = "#216148"
PINE = "#143f40"
WATER = "#438cb4"
DEEP_WATER = "#2b5894"

STRAW = "#e8c170"
SAND = "#b5a396"
WOOD = "#a8714a"
BARK = "#6b4438"
MUD = "#6b5254"
STONE = "#9a9ab8"
IRON = "#433d63"


def mix(colour, other, amount):
    """`colour` moved by `amount` (0..1) of the way to `other`."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def lit(colour, amount=0.25):
    return mix(colour, MOONLIGHT, amount)


def shaded(colour, amount=0.3):
    return mix(colour, SHADOW, amount)
