/*
 * Presses keys on a bare floor and checks what the player then does: poses, movement, zones, the
 * pointer, item slots and skins. Zones and targets come as level text handed to Open, and what a
 * zone set off is read back from the run's count of pickups. A save or a chosen skin has to be in
 * place before Open, which starts the player with it.
 */
#include "core/events/delayed_trigger.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "gameplay/bare_level_test.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {
namespace {

class PlayerTest : public BareLevelTest {
 protected:
  static std::string Pose() { return motor().skin->currentPose->name(); }
};

TEST_F(PlayerTest, ThePoseFollowsWhatThePlayerDoes) {
  Open();
  Press(KeyCode::A);
  Step();
  EXPECT_EQ(Pose(), "Walk");
  EXPECT_TRUE(motor().CurrentRenderer()->flipX);
  Tap(KeyCode::LeftShift);
  EXPECT_EQ(Pose(), "Run");

  Release(KeyCode::A);
  // Dozing sets in after about eight seconds: not yet at 7.8, but by 8.2.
  RunFor(7.8f);
  EXPECT_EQ(Pose(), "Idle");
  RunFor(0.4f);
  EXPECT_EQ(Pose(), "Doze");

  Player::SetFrozen(true);
  const Vector3 before = Travelled();
  Press(KeyCode::D);
  RunFor(1);
  EXPECT_EQ(Pose(), "Frozen");
  EXPECT_EQ(Travelled(), before);
}

TEST_F(PlayerTest, NobodyMovesAndTheClockStandsWhileTheGameIsBusy) {
  Open();
  GameManager::SetBusy(true);
  const float before = run().elapsed;
  Press(KeyCode::D);
  RunFor(1);
  EXPECT_EQ(Travelled(), Vector3::zero);
  EXPECT_EQ(run().elapsed, before);
}

TEST_F(PlayerTest, AZoneOffersAnInteractionOnlyWhileThePlayerIsInIt) {
  Open(R"(
- name: Lever
  layer: IgnoreRaycast
  position: [22, 0, 20]
  components:
    SphereCollider: {radius: 0.5, isTrigger: true}
    DelayedTrigger: {onFire: LevelRun.CollectPickup}
    TriggerZone:
      layers: [Player]
      onEnter: {call: Player.SetInteractable, with: .}
      onExit: Player.ClearInteractable
)");
  Press(KeyCode::D);
  // The player walks east past the lever, pressing E once a second. Presses outside the zone must
  // do nothing, so one pickup is left.
  for (int second = 0; second < 3; ++second) {
    Tap(KeyCode::E);
    RunFor(1);
  }
  EXPECT_EQ(run().pickups, 1);
}

TEST_F(PlayerTest, AZoneThatNeedsSightIgnoresAPlayerBehindAWall) {
  const std::string eye = R"(
- layer: IgnoreRaycast
  position: [24, 0.05, 20]
  components:
    SphereCollider: {radius: 6, isTrigger: true}
    TriggerZone: {layers: [Player], needsLineOfSight: true, onEnter: LevelRun.CollectPickup}
)";
  // The player stands four units from the centre of a zone with radius 6, so the wall at 22 makes
  // the only difference.
  for (const bool walled : {false, true}) {
    Open(eye + (walled ? Wall(22) : ""));
    RunFor(0.1f);
    EXPECT_EQ(run().pickups, walled ? 0 : 1);
  }
}

TEST_F(PlayerTest, ThePointerFindsTheNearestTargetAndThenTheGroupItself) {
  Open(R"(
- name: Targets
  position: [20, 0.05, 30]
  components: {CollectTargetGroup: {container: .}}
  children:
    - {name: West, position: [-9, 0, -10], components: {LevelTarget: {}}}
    - {name: East, position: [4, 0, -10], components: {LevelTarget: {}}}
)");
  const auto pointsTo = [&](Vector3 direction) {
    Step();
    return Vector3::Angle(player().pointer->up(), direction) < 0.1f;
  };
  // East is 4 units away, West 9 and the group's own place 10, so hiding the nearest brings up the
  // next each time.
  EXPECT_TRUE(pointsTo(Vector3::right));
  Find("East").SetActive(false);
  EXPECT_TRUE(pointsTo(Vector3::left));
  Find("West").SetActive(false);
  EXPECT_TRUE(pointsTo(Vector3::forward));
}

TEST_F(PlayerTest, CyclingSkipsWhatIsNotEquipped) {
  const struct {
    const char* states;
    int slot;
  } cases[] = {{"[2, 2]", 1}, {"[2, 1]", 0}, {"[1, 0]", 0}};
  // A state of 2 means equipped. With [2, 1] the second slot is skipped and the choice comes round
  // to 0; with [1, 0] there is nothing to move to.
  for (const auto& c : cases) {
    StartWithSave(std::string("{\"itemStates\": ") + c.states + "}");
    Open();
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(player().firstSlot, c.slot) << c.states;
  }
}

TEST_F(PlayerTest, AChosenSkinReplacesTheScenesOwn) {
  WriteAsset("prefabs/bare/other_skin.yaml", "{prefab: bare/skin, name: Other}");
  GameManager::Instance->chosenSkin =
      Resources::LoadPrefab("bare/other_skin")->GetComponent<CharacterSkin>();
  Open();
  EXPECT_EQ(motor().skin->path(), "Hero/Body/Other");
  EXPECT_FALSE(player().defaultSkin->gameObject().activeSelf());

  // An empty choice brings the scene's own skin back and takes the other one away.
  GameManager::Instance->chosenSkin = {};
  player().ApplyChosenSkin();
  Step();
  EXPECT_TRUE(motor().skin->isActiveAndEnabled());
  EXPECT_FALSE(player().transform().Find("Other"));
}

}  // namespace

}  // namespace hedgelight
