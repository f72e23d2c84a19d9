#pragma once

namespace hedgelight {

class PathRide;
class Pilot;

/// Keeps ahead of the magpie up to its wicket, gathering the sparks it would steal, then stands
/// aside until it has flown off with the padlock.
void RaceTheMagpie(Pilot& pilot, const PathRide& magpie);

}  // namespace hedgelight
