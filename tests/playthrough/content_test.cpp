/*
 * Checks the game's data against its scenes by loading them and looking at what they hold. One
 * test compares each row of the level table with the level it describes, one looks up the text
 * behind labels and greetings, and one crosses component types off a list as scenes show them. The
 * scene list comes from SceneManager, so a new scene is covered by the last two without a change
 * here.
 */
#include <set>

#include "core/language/localization_table.h"
#include "core/language/localized_text_line.h"
#include "engine/host/format.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/type_registry.h"
#include "engine/widgets/text.h"
#include "gameplay/level/attempt_greeter.h"
#include "gameplay/level/level_run.h"
#include "gameplay/level/magnet_pickup.h"
#include "playthrough/level_script.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, TheLevelTableAgreesWithTheLevels) {
  const JsonView rows = Json::Parse(Resources::Load<TextAsset>("tables/levels")->text)["levels"];
  ASSERT_EQ(rows.Count(), 12);
  EXPECT_EQ(std::ssize(LevelScript::Levels()), rows.Count()) << "each is played for a full score";

  // Kept outside the loop, so that an id used in two different levels is caught as well as one
  // repeated within a row.
  std::set<int> secretIds;
  for (int index = 0; index < rows.Count(); ++index) {
    SCOPED_TRACE(Format("level {}", index + 1));
    LoadScene(Format("level_{:02}", index + 1));
    const LevelRun& run = *LevelRun::Instance;
    const JsonView row = rows[index];
    EXPECT_EQ(run.levelIndex, index);
    EXPECT_EQ(row["targets"][0].AsInt(), std::ssize(run.targets));
    EXPECT_EQ(row["secrets"][0].AsInt(), std::ssize(run.secrets));
    EXPECT_EQ(row["secretIds"].Count(), std::ssize(run.secrets));
    // Strictly less: in a level with 10 pickups, a streak of 9 passes and one of 10 fails.
    EXPECT_LT(row["streak"][0].AsInt(), std::ssize(FindObjectsOfType<MagnetPickup>(true)));
    for (const JsonView& id : row["secretIds"]) EXPECT_TRUE(secretIds.insert(id.AsInt()).second);

    int best = 0;
    for (const char* stat : {"time", "target", "secret", "miss", "streak"}) {
      best += row[Format("{}Points", stat)][0].AsInt();
    }
    EXPECT_EQ(best, 100);
  }
}

TEST_F(ContentTest, EveryLabelAndGreetingHasItsLine) {
  for (const std::string& scene : SceneManager::SceneNames()) {
    if (scene == "boot") continue;
    LoadScene(scene);
    for (const Ref<LocalizedTextLine>& label : FindObjectsOfType<LocalizedTextLine>(true)) {
      // A label without a key of its own is looked up by the text it shows, so it needs a Text
      // beside it.
      const std::string& key =
          label->key.empty() ? label->GetComponent<Text>()->text() : label->key;
      if (!label->enabled() || key.empty()) continue;
      EXPECT_NE(LocalizationTable::GetLine(key, label->line), "") << scene << ": " << label->path();
    }
    for (const Ref<AttemptGreeter>& greeter : FindObjectsOfType<AttemptGreeter>(true)) {
      for (const GreeterLine& line : greeter->lines) {
        EXPECT_NE(LocalizationTable::GetLine(line.textKey), "") << scene << ": " << line.textKey;
      }
    }
  }
}

TEST_F(ContentTest, EveryComponentIsUsedInAScene) {
  std::vector<const TypeDescriptor*> unseen = TypeRegistry::Get().All();
  // The shop makes its items when it opens.
  std::erase_if(unseen, [](auto* type) { return !type->isInstance || type->name == "ShopItem"; });

  const auto note = [&](const Component& component) {
    // One component can cross off several types, since each descriptor that accepts it goes.
    // Descriptors without an isInstance test were dropped above, as this call would fail on them.
    std::erase_if(unseen, [&](auto* type) { return type->isInstance(component); });
  };
  const auto noteAll = [&] {
    for (const GameObject* root : RunningRoots()) root->ForEachInChildren<Component>(note, true);
  };
  for (const std::string& scene : SceneManager::SceneNames()) {
    // Boot is not loaded, so its turn looks at whatever is already running.
    if (scene != "boot") LoadScene(scene);
    noteAll();
    Step();  // Some objects go in their first frame, and others come.
    noteAll();
  }
  for (const TypeDescriptor* type : unseen) ADD_FAILURE() << type->name;
}

}  // namespace

}  // namespace hedgelight
