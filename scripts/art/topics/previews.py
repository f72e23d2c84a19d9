"""A picture of each level for the level select, staged with the game's own sprites."""

from functools import partial

from .. import motifs
from .. import palette as p
from ..canvas import Sprite, linear
from ..shapes import blade, cloud, pebble, twinkle
from . import (
    decor, duckling, effects, fox, gnome, goose, hero, icons, magpie, mole, pickups, pike, props,
    scarecrow, toad,
)

WIDTH, HEIGHT = 960, 540
LEFT, TOP, HORIZON = -WIDTH // 2, -HEIGHT // 2, -20
TOPICS = (decor, duckling, effects, fox, gnome, goose, hero, icons, magpie, mole, pickups, pike,
          props, scarecrow, toad)
CAST = {sprite.name: sprite for topic in TOPICS for sprite in topic.sprites()}

# The sky overhead and at the horizon, the hedge and the lawn.
DUSK = ("#2a2560", "#e08a80", motifs.EVERGREEN, p.LAWN)
EVENING = ("#1d3a66", "#79c7b7", motifs.SPRING, p.LAWN)
NIGHT = (p.NIGHT, "#5a4a9c", motifs.FLOWERING, p.shaded(p.LAWN))
HARVEST = ("#4a2560", p.AMBER, motifs.AUTUMN, "#857a4c")
FROST = ("#16204a", "#6c9fd0", motifs.FROSTED, "#7fa3c0")


def put(c, name, x, y, scale=1, facing=1, time=0.2, turn=0):
    sprite = CAST[name]
    with c.at(x, y, turn, (scale * facing, scale)):
        sprite.draw(c, *([time] if sprite.frames > 1 else []))


def stand(c, name, x, y, scale=1, facing=1, time=0.2):
    """A character, with its shadow."""
    with c.at(x):
        motifs.ground_shadow(c, 80 * scale, y)
    put(c, name, x, y, scale, facing, time)


def bramble(c, pose, x, y, facing=1):
    c.glow(x + 70 * facing, y - 25, 200, p.GOLD, 0.4, squash=0.6)
    stand(c, f"hero/bramble/{pose}", x, y, 1.15, facing)


def sparks(c, *places):
    for x, y in places:
        put(c, "pickups/spark", x, y)


def water(c, x, y, rx, ry, colour=p.WATER):
    c.path(cloud(x, y, rx + 14, ry + 10, 13, 1.08), p.MUD)
    c.path(cloud(x, y, rx, ry, 13, 1.08), linear((0, p.shaded(colour)), (1, colour)))
    for _ in range(12):
        u, v = x + c.random.uniform(-0.7, 0.6) * rx, y + c.random.uniform(-0.6, 0.7) * ry
        c.line(f"M{u:.0f} {v:.0f}q10 7 20 0q10 7 20 0", p.lit(colour, 0.5), 3, opacity=0.6)


def setting(c, zenith, horizon, hedge, lawn):
    c.rect(LEFT, TOP, WIDTH, HEIGHT, linear((0, zenith), (0.42, horizon)))
    stars = (twinkle(LEFT + c.random.uniform(0, WIDTH), TOP + c.random.uniform(0, 130),
                     c.random.uniform(4, 10)) for _ in range(20))
    c.path("".join(stars), p.MOONLIGHT, opacity=0.8)
    grass = linear((0, p.shaded(lawn, 0.55)), (1, p.shaded(lawn, 0.1)))
    c.rect(LEFT, HORIZON, WIDTH, HEIGHT / 2 - HORIZON, grass)
    for x in range(LEFT, -LEFT + 1, 120):
        motifs.crown(c, x, HORIZON - 24, 82, c.random.uniform(48, 60), hedge)
    tufts = (blade(LEFT + c.random.uniform(0, WIDTH), c.random.uniform(55, 275),
                   c.random.uniform(12, 24), c.random.uniform(-8, 8)) for _ in range(110))
    c.path("".join(tufts), lawn)


def first_garden(c):
    put(c, "props/gate_closed", 20, 60, 0.9)
    put(c, "pickups/lantern_lit", -370, 130, 1.2)
    stand(c, "characters/goose/walk", 320, 170, 1.15, -1)
    sparks(c, (-10, 225), (80, 230), (170, 235))
    bramble(c, "walk", -180, 220)


def mud_and_rafts(c):
    c.path(pebble(c.random, -340, 190, 130, 50), p.MUD)
    water(c, 170, 165, 350, 105)
    put(c, "decor/reeds", -190, 130, 1.3)
    put(c, "props/raft", 350, 130, 0.6)
    with c.at(60, 180, scale=(1.25, 0.65)):
        put(c, "props/raft", 0, 0)
    sparks(c, (240, 130), (350, 130))
    bramble(c, "still", 50, 185)


def pikes_pond(c):
    water(c, 190, 165, 330, 105, p.DEEP_WATER)
    put(c, "decor/lily_pads", 390, 205)
    put(c, "decor/reeds", 420, 100, 1.3)
    put(c, "characters/pike/lunge", 170, 190, 1.4, -1, 0.4)
    bramble(c, "run", -290, 210, -1)


def scarecrow_field(c):
    put(c, "characters/scarecrow/alert", 150, 190, 1.55)
    put(c, "decor/pumpkins", 370, 220, 1.3)
    put(c, "decor/pumpkins", -50, 90)
    put(c, "props/bush_occupied", -240, 220, 1.4)


def foxs_run(c):
    put(c, "decor/tree_autumn", -380, 70, 0.95)
    stand(c, "characters/fox/run", -170, 200, 1.4)
    bramble(c, "run", 260, 215)


def lost_duckling(c):
    water(c, 400, 110, 170, 55)
    put(c, "decor/tree_flowering", -360, 80, 0.95)
    put(c, "decor/flowers_2", 340, 245, 1.3)
    bramble(c, "walk", -110, 215)
    stand(c, "characters/duckling/cheer", 130, 215, 1.3, -1)
    put(c, "effects/heart", 130, 55, 0.9)


def turnip_barrage(c):
    put(c, "characters/mole/throw", 270, 190, 1.5, -1, 0.6)
    for x, y, turn in ((90, -130, -40), (-90, -160, -90), (-230, -70, -150)):
        put(c, "characters/mole/turnip", x, y, 1.15, turn=turn)
    bramble(c, "run", -220, 220, -1)


def stone_gnome(c):
    put(c, "decor/topiary", -410, 100, 1.1)
    put(c, "decor/topiary", 410, 100, 1.1)
    stand(c, "characters/gnome/frozen", 30, 85, 0.8)
    stand(c, "characters/gnome/walk", -200, 220, 1.45)
    bramble(c, "still", 210, 215)
    put(c, "effects/question", 230, 30, 0.9)


def magpie_flight(c):
    put(c, "decor/tree", 370, 100)
    sparks(c, (-400, 30), (-330, -40), (-240, -85), (-140, -105))
    put(c, "characters/magpie/side", 60, -45, 1.6, time=0.3, turn=90)
    bramble(c, "run", -120, 225)


def evening_bell(c):
    c.glow(140, -10, 300, p.GOLD, 0.4)
    put(c, "props/bell_ringing", 140, 200, 1.7)
    put(c, "decor/glowcaps", 390, 230, 1.4)
    bramble(c, "still", -220, 215)


def before_midnight(c):
    c.glow(230, -130, 210, p.MOONLIGHT, 0.5)
    put(c, "icons/clock", 230, -130, 2.3)
    put(c, "decor/tree_frosted", -380, 80, 0.95)
    put(c, "pickups/lantern_unlit", 340, 220, 1.1)
    put(c, "pickups/lantern_lit", -240, 190, 1.1)
    bramble(c, "run", 30, 220)


def toads_court(c):
    water(c, 150, 190, 310, 75, p.DEEP_WATER)
    put(c, "pickups/lantern_lit", -420, 90)
    put(c, "characters/toad/idle", 160, 210, 1.45, -1)
    bramble(c, "still", -300, 230)


LEVELS = (
    (DUSK, first_garden), (EVENING, mud_and_rafts), (NIGHT, pikes_pond), (HARVEST, scarecrow_field),
    (HARVEST, foxs_run), (EVENING, lost_duckling), (DUSK, turnip_barrage), (FROST, stone_gnome),
    (DUSK, magpie_flight), (NIGHT, evening_bell), (FROST, before_midnight), (NIGHT, toads_court),
)


def preview(c, mood, scene):
    setting(c, *mood)
    scene(c)


def sprites():
    for number, (mood, scene) in enumerate(LEVELS, 1):
        draw = partial(preview, mood=mood, scene=scene)
        yield Sprite(f"previews/level_{number:02}", (WIDTH / 100, HEIGHT / 100), draw)
