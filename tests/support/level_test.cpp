/*
 * Writes a small level as a YAML scene, loads it like any other and presses through its greeting,
 * so that a test begins with play under way.
 */
#include "support/level_test.h"

#include <string>

#include "engine/scene/transform.h"
#include "support/input_helpers.h"

namespace hedgelight {
namespace {

constexpr Vector3 kFirstCell{10.0f, 0.05f, 10.0f};
constexpr float kCellSize = 2.0f;
constexpr int kMostPresses = 40;

// Starts with a line break, so it can follow a key: "P.\n.." at depth 2 gives "\n  P.\n  ..\n".
std::string Indented(std::string_view text, std::size_t depth) {
  const std::string lineBreak = '\n' + std::string(depth, ' ');
  std::string result = lineBreak;
  for (const char c : text) result += c == '\n' ? lineBreak : std::string(1, c);
  return result + '\n';
}

}  // namespace

void LevelTest::StartLevel(std::string_view map, std::string_view legend,
                           std::string_view objects) {
  std::string scene = "objects:\n- level/kit" + Indented(objects, 0);
  // The map has to be indented deeper than its key, which stands at 4.
  scene += "- prefab: garden/summer\n  grid:\n    map: |" + Indented(map, 6);
  if (!legend.empty()) scene += "    legend:" + Indented(legend, 6);
  WriteAsset("scenes/test_level.yaml", scene);
  LoadScene("test_level");
  Step();
  EXPECT_TRUE(FinishDialogue());
}

bool LevelTest::FinishDialogue() {
  for (int i = 0; i < kMostPresses && !GameManager::IsGameplayActive(); ++i) Tap(KeyCode::Return);
  return GameManager::IsGameplayActive();
}

// Cell (0, 0) is at x 10, z 10, and cell (3, 1) at x 16, z 12.
Vector3 LevelTest::Cell(float column, float row) {
  return kFirstCell + Vector3{column, 0.0f, row} * kCellSize;
}

void LevelTest::PlacePlayer(Vector3 position) { player().transform().SetPosition(position); }

}  // namespace hedgelight
