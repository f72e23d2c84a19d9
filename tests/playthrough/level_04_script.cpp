#include <algorithm>

#include "core/game_manager.h"
#include "engine/host/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "gameplay/npc/npc.h"
#include "gameplay/npc/watcher_npc.h"
#include "playthrough/level_script.h"
#include "playthrough/pilot.h"
#include "support/input_helpers.h"

namespace hedgelight {
namespace {

/// Backs off while the ring closes, runs across the line of the arm, and waits for it to go back.
void Sidestep(Pilot& pilot, const WatcherNpc& scarecrow) {
  constexpr float kRoomNeeded = 4.0f;
  constexpr float kSafeDistance = 7.0f;
  const auto outwards = [&] { return Pilot::position() - scarecrow.transform().position(); };
  for (const float until = Time::time() + 1.25f; Time::time() < until; pilot.Step()) {
    const Vector3 away = outwards().magnitude() < kSafeDistance ? outwards() : Vector3::zero;
    TiltStick(Vector2{away.x, away.z}.normalized());
  }
  Vector3 across = Vector3::Cross(outwards().normalized(), Vector3::up);
  if (Physics::Raycast(Pilot::position(), across, kRoomNeeded)) across = -across;
  TiltStick({across.x, across.z});
  pilot.Wait(0.5f);
  TiltStick({});
  pilot.WaitUntil([&] { return !scarecrow.armRoot->activeSelf(); }, "the arm");
}

/// The scarecrows can't be frozen, and their geese wake up unfrozen.
void KeepWatch(Pilot& pilot, const std::vector<Ref<WatcherNpc>>& scarecrows) {
  if (!GameManager::IsGameplayActive()) return;
  for (const Ref<WatcherNpc>& scarecrow : scarecrows) {
    if (scarecrow->armRoot->activeSelf()) Sidestep(pilot, *scarecrow);
  }
  if (std::ranges::all_of(Npc::Registry, [](const Ref<Npc>& npc) { return npc->IsBusy(); })) return;
  TiltStick({});
  pilot.FreezeCharacters();
}

const LevelScript kScarecrowField(4, [](Pilot& pilot) {
  pilot.ReadDialogue();
  pilot.SetRunning(true);
  const std::vector<Ref<WatcherNpc>> scarecrows = FindObjectsOfType<WatcherNpc>();
  bool watching = false;  // Keeping watch takes frames of its own.
  pilot.everyFrame = [&] {
    if (std::exchange(watching, true)) return;
    KeepWatch(pilot, scarecrows);
    watching = false;
  };
  pilot.CollectEverything();
  pilot.Leave();
  pilot.everyFrame = nullptr;
});

}  // namespace

}  // namespace hedgelight
