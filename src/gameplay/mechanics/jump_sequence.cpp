/*
 * Runs the contest as nested coroutines: a phase opens, makes a series of jumps, rests, wakes,
 * makes a shorter series, rests again and closes. `mark` links the steps: aiming sets it ahead of
 * time, and Jump lands there and aims at the next spot. `phase` indexes both event lists and
 * advances as a phase closes.
 */
#include "gameplay/mechanics/jump_sequence.h"

#include "core/audio/sound_bank.h"
#include "core/game_manager.h"
#include "engine/scene/random_pick.h"
#include "engine/scene/type_info.h"
#include "gameplay/player/player.h"

namespace hedgelight {
namespace {

constexpr int kFirstSeriesRandomJumps = 4;
constexpr int kSecondSeriesRandomJumps = 3;
// Added to the random jumps, these make 6 in the first series and 5 in the second.
constexpr int kClosingJumps = 2;  ///< One at the player, and one away again.

constexpr float kBeatSeconds = 1.0f;
constexpr float kJumpSeconds = 2.25f;
constexpr float kRestSeconds = 8.0f;

}  // namespace

void JumpSequence::Describe(TypeInfo<JumpSequence>& type) {
  type.Required("startEffect", &JumpSequence::startEffect)
      .Required("actor", &JumpSequence::actor)
      .Required("restObject", &JumpSequence::restObject)
      .Required("afterObject", &JumpSequence::afterObject)
      .Required("marker", &JumpSequence::marker)
      .Field("phaseStartEvents", &JumpSequence::phaseStartEvents)
      .Field("phaseEndEvents", &JumpSequence::phaseEndEvents)
      .Required("spawnPoints", &JumpSequence::spawnPoints)
      .Required("jumpSound", &JumpSequence::jumpSound);
}

void JumpSequence::Start() {
  phase = 0;
  StartCoroutine(JumpSequenceRoutine());
}

void JumpSequence::Jump() {
  jumpSound->transform().SetPosition(mark);
  restObject->transform().SetPosition(mark);
  actor->transform().SetPosition(mark);
  jumpSound->PlayRandom();
  // Overwrites `mark`, so it must come after the moves that use it.
  AimAtRandom();
  marker->SetActive(false);
}

Routine JumpSequence::JumpSequenceRoutine() {
  // The number of start events sets the number of phases; with none, the routine ends at once.
  while (phase < std::ssize(phaseStartEvents)) {
    co_await OpenPhase();
    co_await JumpSeries(kFirstSeriesRandomJumps);
    co_await Rest();
    WakeUp();
    co_await JumpSeries(kSecondSeriesRandomJumps);
    co_await Rest();
    co_await ClosePhase();
  }
}

Routine JumpSequence::OpenPhase() {
  // In the first phase no earlier jump has chosen a spot, so the first landing gets its mark here.
  AimAtRandom();
  co_await WaitForSeconds{kBeatSeconds};
  startEffect->Restart();
  co_await WaitForSeconds{kBeatSeconds};
  At(phaseStartEvents, phase).Invoke();
}

Routine JumpSequence::JumpSeries(int randomJumps) {
  co_await Jumps(randomJumps);
  // Replaces the random spot that the last jump chose. The position is read now and the landing
  // comes 2.25 seconds later, so the player has time to leave. That landing aims at random again,
  // which sends the second closing jump elsewhere.
  AimAt(Player::Instance->transform().position());
  co_await Jumps(kClosingJumps);
}

Routine JumpSequence::Jumps(int count) {
  for (int i = 0; i < count; ++i) {
    co_await WaitForSeconds{kJumpSeconds};
    Jump();
    actor->Restart();
  }
}

// Ends with `restObject` still showing; the caller must follow up with WakeUp, directly or through
// ClosePhase.
Routine JumpSequence::Rest() {
  co_await WaitForSeconds{kBeatSeconds};
  actor->SetActive(false);
  marker->SetActive(false);
  restObject->transform().SetPosition(actor->transform().position());
  restObject->SetActive(true);
  co_await WaitForSeconds{kRestSeconds};
}

Routine JumpSequence::ClosePhase() {
  while (GameManager::Instance->busy) co_await WaitForNextFrame{};
  // Comes after the wait, so the rest lasts for as long as the game is busy.
  WakeUp();
  At(phaseEndEvents, phase).Invoke();
  // Must follow the end event, which uses the same index as the phase's start event.
  ++phase;
}

void JumpSequence::WakeUp() {
  restObject->SetActive(false);
  afterObject->transform().SetPosition(restObject->transform().position());
  afterObject->SetActive(true);
}

void JumpSequence::AimAt(Vector3 spot) {
  mark = spot;
  marker->transform().SetPosition(spot);
}

void JumpSequence::AimAtRandom() { AimAt(PickChildAtRandom(*spawnPoints).position()); }

}  // namespace hedgelight
