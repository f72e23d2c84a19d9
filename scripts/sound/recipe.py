"""What it takes to make one clip."""

from dataclasses import dataclass
from typing import Callable

from .dsp import fade, gain, loudness, peak

CEILING = 0.85  # Leaves the encoder room to overshoot.
SILENCE = 0.002  # Of the peak.


@dataclass(frozen=True)
class Recipe:
    render: Callable
    level: float = 0.18  # The loudness that the clip is brought to.
    loops: bool = False

    def master(self):
        sound = self.render()
        if not self.loops:
            floor = SILENCE * peak(sound)
            end = max(i for i, sample in enumerate(sound) if abs(sample) > floor)
            sound = fade(sound[:end], 0.001, 0.01)
        return gain(sound, min(self.level / loudness(sound), CEILING / peak(sound)))


def bank_clip(group, variant=None):
    """The name under which SoundBank looks for a group's variant, or for its only clip."""
    return f"bank/{group}_bank" + (f"_{variant:02}" if variant else "")
