/*
 * Runs the fair player through gardens in two ways. The parameterised test plays each garden that
 * it is given and expects a win with every lantern lit and no character straying, flung or
 * trembling, while the disabled one plays a single garden chosen by environment variables and
 * prints what happened. Both judge or print the `GardenOutcome` that `PlayFairly` returns.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "playthrough/fair/fair_run_test.h"
#include "playthrough/fair/fair_script.h"

namespace hedgelight {
namespace {

class FairPlayTest : public FairRunTest, public testing::WithParamInterface<int> {};

TEST_P(FairPlayTest, WinsWithEveryCharacterLive) {
  const GardenOutcome outcome = PlayFairly(GetParam());
  EXPECT_TRUE(outcome.won) << outcome.failure;
  EXPECT_EQ(outcome.lanterns, outcome.lanternCount);
  // With three lives at the start, two catches pass and a third fails.
  EXPECT_LT(outcome.catches, outcome.livesAtStart);
  for (const std::string& stray : outcome.strays) ADD_FAILURE() << stray;
  for (const std::string& fling : outcome.flings) ADD_FAILURE() << fling;
  for (const std::string& tremble : outcome.trembles) ADD_FAILURE() << tremble;
}

INSTANTIATE_TEST_SUITE_P(Garden, FairPlayTest, testing::ValuesIn(FairScript::Levels()),
                         testing::PrintToStringParamName());

// Takes `otherwise` only when the variable is unset; one that is set but doesn't start with a
// number makes `std::stoi` throw.
int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

/// One cell of the difficulty table, which scripts/difficulty.sh fills by running this with
/// HEDGELIGHT_GARDEN, HEDGELIGHT_SEED and HEDGELIGHT_FPS set. It prints the row and passes whatever
/// the outcome.
class DifficultyTest : public FairRunTest {};

TEST_F(DifficultyTest, DISABLED_PlaysTheGardenThatTheEnvironmentNames) {
  const int garden = FromEnvironment("HEDGELIGHT_GARDEN", 1);
  const auto seed = static_cast<unsigned>(FromEnvironment("HEDGELIGHT_SEED", 1));
  // The fair player seeds its reaction times from the engine's options, so the seed is set before
  // the restart.
  options.seed = seed;
  Restart();
  const GardenOutcome outcome =
      PlayFairly(garden, static_cast<float>(FromEnvironment("HEDGELIGHT_FPS", 60)));
  std::cout << "row: " << outcome.Row(garden, seed) << std::endl;
  for (const std::string& stray : outcome.strays) std::cout << "stray: " << stray << "\n";
  for (const std::string& fling : outcome.flings) std::cout << "flung: " << fling << "\n";
  for (const std::string& tremble : outcome.trembles) std::cout << "trembled: " << tremble << "\n";
  // Any value turns the catch reports on, even an empty one.
  if (std::getenv("HEDGELIGHT_CATCHES") == nullptr) return;
  for (const std::string& report : outcome.catchReports) std::cout << "caught: " << report << "\n";
  TakeFaults();
}

}  // namespace
}  // namespace hedgelight
