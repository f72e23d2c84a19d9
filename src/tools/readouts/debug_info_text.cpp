/*
 * Rebuilds a text at each update from the player, the level run and the camera follower. Report
 * stops at the first of them that is missing and names it, else it lists the positions. It then
 * compares the player with the checkpoint, unless an AttemptGreeter exists.
 */
#include "tools/readouts/debug_info_text.h"

#include "engine/host/format.h"
#include "engine/host/log.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"
#include "gameplay/camera/camera_follow.h"
#include "gameplay/level/attempt_greeter.h"
#include "gameplay/level/level_run.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr float kBlinkSeconds = 0.325f;
constexpr float kNoPlayerDarkSeconds = 0.1f;
constexpr float kOffCheckpointDarkSeconds = 0.175f;
constexpr float kCheckpointReach = 0.01f;

std::string Blinking(const char* warning, float darkSeconds) {
  // Each cycle starts dark: with 0.1 dark seconds, the warning shows for the other 0.225 of 0.325.
  return Mathf::Repeat(Time::time(), kBlinkSeconds) > darkSeconds ? warning : "";
}

std::string Line(const char* label, Vector3 position) {
  return FormatForPlayer("{}: {:.2f} / {:.2f}\n", label, position.x, position.z);
}

}  // namespace

void DebugInfoText::Describe(TypeInfo<DebugInfoText>& type) {
  type.Required("debugText", &DebugInfoText::debugText);
}

void DebugInfoText::Update() { debugText->SetText("Positions (x / z)\n" + Report()); }

std::string DebugInfoText::Report() {
  // These checks come first because the lines below use all three instances without testing them.
  if (!Player::Instance) return Blinking("NO PLAYER", kNoPlayerDarkSeconds);
  if (!CameraFollow::Instance || !CameraFollow::Instance->target) return "No camera target";
  if (!LevelRun::Instance || !LevelRun::Instance->checkpoint) return "No checkpoint";

  const Vector3 player = Player::Instance->transform().position();
  const Vector3 checkpoint = LevelRun::Instance->checkpoint->position();
  std::string positions = Line("Player", player) + Line("Checkpoint", checkpoint) +
                          Line("Camera", CameraFollow::Instance->target->position());
  if (AttemptGreeter::Instance) return positions;
  // The distance takes in height, which the lines above don't show, so a player at the same x and
  // z can still count as off.
  if (Vector3::Distance(player, checkpoint) <= kCheckpointReach) {
    return positions + "On the checkpoint";
  }
  // Logged at every update spent off the checkpoint, even while the warning is dark.
  Log::Error("The player is at {} and the checkpoint at {}", player, checkpoint);
  return positions + Blinking("OFF THE CHECKPOINT", kOffCheckpointDarkSeconds);
}

}  // namespace hedgelight
