/*
 * Plays one garden and boils it down to a `GardenOutcome`. `PlayFairly` first gives the save the
 * score that earlier gardens would have brought, loads the garden, and notes the totals before
 * anything is collected. Then a script drives the `FairPlayer` while a hook after each frame feeds
 * the `CharacterWatch` and records catches. The results are read from the scene last, whether the
 * script finished or the player gave up, so a lost run still fills its row.
 */
#include "playthrough/fair/fair_run_test.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/save/save_keys.h"
#include "engine/host/format.h"
#include "engine/host/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/transform.h"
#include "engine/widgets/text.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/level/magnet_pickup.h"
#include "gameplay/npc/patrol_npc.h"
#include "playthrough/fair/character_watch.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/pilot.h"
#include "ui/results/level_records.h"
#include "ui/results/level_results.h"
#include "ui/results/result_row.h"

namespace hedgelight {
namespace {

// Indexed by `GradeIndex`, so the order matters: 0 gives "star" and 3 gives "bronze".
constexpr const char* kMedals[] = {"star", "gold", "silver", "bronze"};

std::string GardenScene(int garden) { return Format("level_{:02}", garden); }

/// Names whoever stands nearest the hedgehog as it is caught, what it was doing, and what the
/// player had in mind of it.
std::string ReportCatch(const Memory& memory, std::string_view move) {
  const Vector3 here = Pilot::position();
  Ref<PatrolNpc> nearest;
  for (const Ref<PatrolNpc>& npc : FindObjectsOfType<PatrolNpc>()) {
    if (!nearest || Vector3::Distance(npc->transform().position(), here) <
                        Vector3::Distance(nearest->transform().position(), here)) {
      nearest = npc;
    }
  }
  if (!nearest) return Format("{:.0f} s at {}", Time::time(), here);
  // What the player remembers can lag behind where the character really is, so the report gives
  // both; a character missing from its memory stays "unseen".
  const auto seen = std::ranges::find(memory.characters, nearest, &Sighting::who);
  std::string known = "unseen";
  if (seen != memory.characters.end()) {
    known = Format("in mind {:.2f} s old at {} going {}", Time::time() - seen->seenAt,
                   seen->position, seen->velocity);
  }
  return Format("{:.0f} s at {}: {} at {} {:.1f} away, {}, {}; {} haunts, {} {}", Time::time(),
                here, nearest->transform().parent()->gameObject().name,
                nearest->transform().position(),
                Vector3::Distance(nearest->transform().position(), here),
                nearest->alerted ? "chasing" : "calm", known, memory.haunts.size(), move,
                Player::Instance->motor->input);
}

std::string RowGrades(const LevelResults& results) {
  std::string grades;
  for (const Ref<ResultRow>& row : {results.timeRow, results.targetsRow, results.secretsRow,
                                    results.missesRow, results.streakRow}) {
    if (!grades.empty()) grades += ' ';
    grades += row->gradeText ? row->gradeText->text() : "-";
  }
  return grades;
}

}  // namespace

std::string GardenOutcome::Row(int garden, unsigned seed) const {
  return Format(
      "{:>6} {:>4} {:>4} {:>7} {:>5} {:>5.0f} {:>8} {:>9} {:>6} {:>8} {:>6} {:>6} {:>8} {:>6} {}",
      garden, seed, won ? "yes" : "NO", catches, Format("{}/{}", livesLeft, livesAtStart), seconds,
      Format("{}/{}", lanterns, lanternCount), Format("{}/{}", sparks, sparkCount),
      Format("{}/{}", acorns, acornCount), complete ? "yes" : "no", strays.size(), flings.size(),
      trembles.size(), medal, won ? grades : failure);
}

// For garden 3 it loads gardens 1 and 2 and adds `kCompletePercent` plus the number of registered
// pickups for each; garden 1 gives 0 and loads nothing. This replaces the current scene, so the
// garden to play has to be loaded afterwards.
int FairRunTest::ScoreBefore(int garden) {
  int score = 0;
  for (int earlier = 1; earlier < garden; ++earlier) {
    LoadScene(GardenScene(earlier));
    Step();  // The pickups join the registry as they are enabled.
    score += kCompletePercent + static_cast<int>(MagnetPickup::Registry.size());
  }
  return score;
}

GardenOutcome FairRunTest::PlayFairly(int garden, float framesPerSecond) {
  const int score = ScoreBefore(garden);
  GameManager::EditSave([score](const JsonNode& save) { save.Set(SaveKey::kTotalScore, score); });
  LoadScene(GardenScene(garden));

  GardenOutcome outcome;
  outcome.livesAtStart = run().lives;
  outcome.lanternCount = static_cast<int>(run().targets.size());
  outcome.acornCount = static_cast<int>(run().secrets.size());

  Pilot pilot(1.0f / framesPerSecond);
  CharacterWatch watch;
  try {
    FairPlayer player(pilot);
    bool frozen = false;
    player.everyFrame = [&] {
      watch.Look(1.0f / framesPerSecond);
      // `frozen` holds the last frame's value, so only the change into a freeze adds a report and
      // only the change out completes it: a freeze of 100 frames gives one report. The thaw can
      // rely on `back()` because the freeze before it added an entry.
      const bool wasFrozen = std::exchange(frozen, Player::Instance->frozen);
      if (!wasFrozen && frozen) {
        outcome.catchReports.push_back(ReportCatch(player.Recall(), player.lastMove()));
      } else if (wasFrozen && !frozen) {
        outcome.catchReports.back() += Format("; back at {}", Pilot::position());
      }
    };
    FairScript::Play(garden, player);
    pilot.Wait(1);
  } catch (const std::runtime_error& error) {
    // A `std::runtime_error`, such as the player's time limit, ends the play and becomes the
    // reason shown in the row. A garden with no script throws `std::out_of_range` instead, which
    // this doesn't catch.
    outcome.failure = error.what();
  }

  outcome.strays = watch.strays();
  outcome.flings = watch.flings();
  outcome.trembles = watch.trembles();

  const Ref<LevelResults> results = FindObjectOfType<LevelResults>();
  outcome.won = results && results->gameObject().activeInHierarchy();
  outcome.catches = run().misses - 1;
  outcome.livesLeft = run().lives;
  outcome.seconds = run().elapsed;
  outcome.lanterns = LevelResults::CountInactive(run().targets);
  outcome.acorns = LevelResults::CountInactive(run().secrets);
  outcome.sparks = run().pickups;
  // Those collected plus those still active: 12 picked up and 3 left make 15.
  outcome.sparkCount =
      run().pickups + static_cast<int>(std::ranges::count_if(
                          MagnetPickup::Registry, [](const Ref<MagnetPickup>& one) {
                            return one && one->isActiveAndEnabled();
                          }));
  // The table's list counts from zero, so garden 1 is entry 0, and the first of its times is the
  // limit.
  const float bestTime =
      Json::Parse(
          Resources::Load<TextAsset>("tables/levels")->text)["levels"][garden - 1]["time"][0]
          .AsFloat();
  outcome.complete = outcome.won && outcome.seconds <= bestTime &&
                     outcome.lanterns == outcome.lanternCount &&
                     outcome.sparks == outcome.sparkCount && outcome.acorns == outcome.acornCount;
  // Without a win `results` may be null, so the percentage stays 0 and the medal and grades stay
  // empty.
  if (outcome.won) {
    outcome.percent = results->percentage;
    outcome.medal = kMedals[GradeIndex(results->percentage)];
    outcome.grades = RowGrades(*results);
  }
  return outcome;
}

}  // namespace hedgelight
