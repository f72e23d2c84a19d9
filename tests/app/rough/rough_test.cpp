/*
 * Supplies what the rough tests share: a seed for each test, a full save and ways to damage it,
 * and ways to steer the game back to a known state. Unwind and SkipToResults work by the same
 * loop, which lets a little game time pass, looks at what is shown and presses a key. Both give up
 * after a fixed number of presses, so a stuck game ends in a failure and not in an endless test.
 */
#include "app/rough/rough_test.h"

#include <algorithm>

#include "core/events/delayed_trigger.h"
#include "core/save/save_keys.h"
#include "engine/host/files.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/widget_selection.h"
#include "support/input_helpers.h"
#include "support/widget_helpers.h"

namespace hedgelight {
namespace {

constexpr int kLevelCount = 12;
constexpr int kMostPresses = 200;
// At 0.05 seconds a frame this is four frames before a press, and 200 presses come to 40 seconds
// of game time.
constexpr float kSecondsPerPress = 0.2f;
constexpr float kSlowFrame = 0.05f;

// Mixes the test's name into googletest's seed, wrapping at 32 bits: from seed 0, "AB" gives 65,
// then 65 * 31 + 66 = 2081. A parameterised test's name includes its parameter, so its instances
// differ. It needs a running test, so a fixture can't be made outside one.
std::uint32_t SeedOfThisTest() {
  auto seed = static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed));
  for (const char* c = testing::UnitTest::GetInstance()->current_test_info()->name(); *c; ++c) {
    seed = seed * 31 + *c;
  }
  return seed;
}

JsonNode Repeated(const char* element, int count) {
  const JsonArray list;
  // Parsing anew for each entry keeps the entries separate, so that changing one in place leaves
  // the others as they are. The brackets let a bare number and an object be read the same way.
  for (int i = 0; i < count; ++i) list.Add(Json::Parse(Format("[{}]", element))[0]);
  return list;
}

bool CanWalk() {
  const Ref<Player> player = Player::Instance;
  // A scene without a player isn't held, so there it is enough that gameplay is active.
  const bool isHeld = player && (player->frozen || !player->isActiveAndEnabled());
  return GameManager::IsGameplayActive() && !isHeld;
}

}  // namespace

// The dice and the engine's own random numbers both follow from the test's name.
RoughTest::RoughTest() : dice(SeedOfThisTest()) { options.seed = SeedOfThisTest(); }

std::vector<std::string> RoughTest::SceneNames() {
  std::vector<std::string> names;
  for (const std::string& file : Files::List(Files::ExecutableFolder() + "/assets/scenes")) {
    if (file != "boot.yaml") names.push_back(file.substr(0, file.rfind('.')));
  }
  return names;
}

std::string RoughTest::VeteranSave() {
  const JsonNode save = Json::Parse(R"({
      "totalScore": 9000, "spentPoints": 400, "totalAttempts": 30, "totalPickups": 8000,
      "itemStates": [2, 2], "itemUpgrades": [1, 2], "itemExtras": [0],
      "shopItems": ["item_00", "item_01", "item_09", "item_27"],
      "accessories": [0, -1, -1, -1], "specialAccessory": -1, "creditsSeen": 1,
      "language": 0, "musicVolume": 0.5, "effectsVolume": 0.75})");
  for (const auto key : {SaveKey::kLevelsCleared, SaveKey::kHighlights, SaveKey::kHeardTracks}) {
    save.Set(key, Repeated("1", kLevelCount));
  }
  // Three flags for each level, 36 in all.
  save.Set(SaveKey::kSecretFlags, Repeated("1", 3 * kLevelCount));
  for (const auto key : {SaveKey::kBestRecords, SaveKey::kFirstClearRecords}) {
    save.Set(key, Repeated(R"({"time": 200.5, "points": 700, "targetsFound": 7, "secrets": 3,
                               "misses": 1, "streak": 700, "percent": 100, "cleared": 1})",
                           kLevelCount));
  }
  return save.ToString();
}

std::string RoughTest::Garbled(std::string text) {
  // The last byte, 0xff, can't occur in valid UTF-8.
  constexpr std::string_view kPunctuation = "{}[]\"\\,:-#&*~^/.0 \n\xff";
  do {
    // The text must not be empty, as there has to be a place to choose.
    const std::size_t at = dice.Below(text.size());
    // From 1 to 19 bytes. The length may run past the end, where `erase` and `substr` stop by
    // themselves.
    const std::size_t length = dice.Range(1, 20);
    switch (dice.Range(0, 7)) {
      case 0:
        // A cut ends the damage at once, while the other kinds go round again half of the time.
        return text.substr(0, at);
      case 1:
      case 2:
        text.erase(at, length);
        break;
      case 3:
        text.insert(at, text.substr(dice.Below(text.size()), length));
        break;
      default:
        text.replace(at, 1, 1, dice.Pick(kPunctuation));
    }
  } while (dice.OneIn(2));
  return text;
}

testing::AssertionResult RoughTest::Unwind() {
  monkey.Rest();
  const WidgetSelection& selection = WidgetSelection::Get();
  for (int presses = 0; presses < kMostPresses; ++presses) {
    // Time passes before each look, so that a menu opened or closed by the last press can settle.
    RunFor(kSecondsPerPress, kSlowFrame);
    const Ref<FocusScope> menu = selection.scope();
    // A way back is taken before anything else is considered. A menu without one counts as settled
    // once a control is selected, and with no menu the player has to be able to walk. In the
    // remaining cases, such as dialogue, a key is pressed to move on.
    if (menu && menu->HasWayBack()) {
      GoBack();
    } else if (menu ? static_cast<bool>(selection.control()) : CanWalk()) {
      return testing::AssertionSuccess();
    } else {
      // The one confirms under every set of keys but the last, and the other under that.
      Tap(presses % 2 == 0 ? KeyCode::Return : KeyCode::Z);
    }
  }
  return testing::AssertionFailure()
         << "Stuck in " << SceneManager::activeSceneName() << " "
         << (selection.scope() ? selection.scope()->path() : "with no menu")
         << (GameManager::Instance->paused ? ", paused" : "")
         << (GameManager::Instance->busy ? ", busy" : "") << ", showing "
         << testing::PrintToString(ShownTexts());
}

void RoughTest::SkipToResults() {
  Find<DelayedTrigger>("Level/Finish").Fire();
  const GameObject& ways = Find("Level/Results/Dialog/Panel/Body/Ways");
  for (int presses = 0; presses < kMostPresses && !ways.activeInHierarchy(); ++presses) {
    RunFor(kSecondsPerPress, kSlowFrame);
    Tap(KeyCode::Return);
  }
  // The loop also ends when the presses run out, so this tells arriving from giving up.
  EXPECT_TRUE(ways.activeInHierarchy());
}

bool RoughTest::Shows(const std::string& text) const {
  // A shown text has to match as a whole; containing `text` isn't enough.
  return std::ranges::count(ShownTexts(), text) > 0;
}

}  // namespace hedgelight
