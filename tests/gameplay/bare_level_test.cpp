/*
 * Writes a small set of prefabs and a scene as YAML assets, so that gameplay tests get a hero on a
 * lawn with known numbers. The prefabs build on one another: a guard is a character, which holds a
 * skin, which holds poses. `SetUp` writes them once for a test, and `Open` then writes and loads
 * the scene with the test's own objects added. `Wall` and `Guard` make the text of such objects.
 */
#include "gameplay/bare_level_test.h"
#include "engine/host/format.h"

namespace hedgelight {
namespace {

// Inactive unless the one that uses it says otherwise, as the skin does for Idle. The renderer
// `..` is the parent's, so all poses of a skin draw through the same one.
constexpr char kPose[] = R"(
active: false
components:
  SpriteSheetAnimator: {renderer: .., sheet: {frames: "hero/bramble/walk#0..7"}}
)";

constexpr char kSkin[] = R"(
name: Skin
components:
  SpriteRenderer: {}
  CharacterSkin: {currentPose: Idle, idle: Idle, walk: Walk, run: Run, frozenPose: Frozen,
                  longIdle: Doze, dryObject: Dry, wetRenderer: Wet, waterLine: Line,
                  groundMask: [Ground]}
children:
  - {prefab: bare/pose, name: Idle, active: true}
  - {prefab: bare/pose, name: Walk}
  - {prefab: bare/pose, name: Run}
  - {prefab: bare/pose, name: Frozen}
  - {prefab: bare/pose, name: Doze}
  - {name: Dry}
  - {name: Wet, components: {SpriteRenderer: {}}}
  - {name: Line, scale: [1, 0, 1], components: {SpriteRenderer: {}}}
)";

// The quarter turn about x lays the body's own xy plane along the ground, with its y along the
// world's z.
constexpr char kCharacter[] = R"(
rotation: [90, 0, 0]
children:
  - name: Body
    components:
      CharacterMotor: {skin: Skin, facing: Facing, driver: Facing}
    children: [bare/skin, {name: Facing}, {name: Free}, {name: Marker}]
)";

// `exposes` names what an instance may set through `with`, which is how `Guard` passes waypoints
// or `standStill`.
constexpr char kGuard[] = R"(
prefab: bare/character
exposes: {waypoints: Body/PatrolNpc.waypoints, standStill: Body/PatrolNpc.standStill}
overrides:
  Body:
    components:
      PatrolNpc: {motor: ., skin: Skin, freeIndicator: Free, marker: Marker, walkSpeed: 2,
                  runSpeed: 4, sightMask: [Wall]}
)";

// The ground's box is centred at -0.5 and one unit thick, so its top is at 0, and it spans 5 to 35
// in x and z. Run and Hero stand at `kStart`, so the two must change together. The tests rely on
// the speeds and levels here. The text must end in a newline and keep its list unindented, because
// `Open` appends further items to it.
constexpr char kLawn[] = R"(
objects:
- name: Lawn 00
  layer: Ground
  position: [20, -0.5, 20]
  components: {BoxCollider: {size: [30, 1, 30]}, NavMeshSurface: {}}
- {name: Run, position: [20, 0.05, 20], components: {LevelRun: {checkpoint: .}}}
- name: Hero
  prefab: bare/character
  position: [20, 0.05, 20]
  overrides:
    Body:
      layer: Player
      components:
        SphereCollider: {radius: 0.4}
        Rigidbody: {}
        AudioSource: {}
        Player: {motor: ., walkSpeed: 2, runSpeed: 4, audioSource: ., pointer: Pointer,
                 items: [Blink, Boost]}
      children:
        - {name: Pointer}
        - name: Blink
          components:
            BlinkAbility: {player: .., marker: Aim, particles: Puff, arrival: Arrival,
                           obstacleMask: [Wall], levels: [{value: 8}]}
          children: [{name: Aim}, {name: Arrival}, {name: Puff, components: {ParticleSystem: {}}}]
        - name: Boost
          components:
            BoostAbility: {player: .., visual: Trail, itemIndex: 1,
                           levels: [{value: 1.5}, {value: 2, drainSeconds: 1, chargeSeconds: 2}]}
          children: [{name: Trail}]
)";

}  // namespace

// Hides the base's set-up and so has to call it, here once the prefabs are written.
void BareLevelTest::SetUp() {
  WriteAsset("prefabs/bare/pose.yaml", kPose);
  WriteAsset("prefabs/bare/skin.yaml", kSkin);
  WriteAsset("prefabs/bare/character.yaml", kCharacter);
  WriteAsset("prefabs/bare/guard.yaml", kGuard);
  GameTest::SetUp();
}

// Overwrites the same scene asset, so a test may call it again for the next case and start from a
// fresh lawn.
void BareLevelTest::Open(const std::string& objects) {
  WriteAsset("scenes/bare.yaml", kLawn + objects);
  LoadScene("bare");
  Step();
}

std::string BareLevelTest::Wall(float x, const std::string& name) {
  // Doubled braces come out as single ones. The box reaches half a unit to either side of `x` and
  // from 16 to 24 in z, on the layer that the blink and the guards' sight look for.
  return Format(
      "- {{name: {}, layer: Wall, position: [{}, 0.5, 20], "
      "components: {{BoxCollider: {{size: [1, 2, 8]}}}}}}\n",
      name, x);
}

// `with` goes between braces as it is, such as `standStill: true`; when empty it leaves `with:
// {}`.
std::string BareLevelTest::Guard(const std::string& name, float x, float z,
                                 const std::string& with) {
  return Format("- {{name: {}, prefab: bare/guard, position: [{}, 0.05, {}], with: {{{}}}}}\n",
                name, x, z, with);
}

}  // namespace hedgelight
