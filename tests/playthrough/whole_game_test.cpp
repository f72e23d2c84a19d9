/*
 * Plays the whole game twice with the pad: title, twelve gardens with their results, credits and
 * title again. The first run keeps the characters live where it can and checks only that each
 * level is cleared and the credits seen. The second freezes them, also empties the shop and tries
 * the music and skins, and adds up its pickups to compare with the saved totals. Both restart
 * before they check, so that they judge what reached the disk and not what was still in memory.
 */
#include <algorithm>

#include "core/achievements/achievement_manager.h"
#include "core/audio/music_player.h"
#include "engine/host/format.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/level/level_run.h"
#include "playthrough/fair/fair_player.h"
#include "playthrough/fair/fair_script.h"
#include "playthrough/level_script.h"
#include "playthrough/pilot.h"
#include "support/menu_test.h"
#include "ui/boards/medal_board.h"
#include "ui/gallery/gallery_item.h"
#include "ui/gallery/gallery_menu.h"
#include "ui/results/level_records.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_menu.h"

namespace hedgelight {
namespace {

constexpr int kLevelCount = 12;
constexpr Device kPad = Device::Pad;

/// One sitting with a pad, from an empty data folder to the last medal.
class WholeGameTest : public MenuTest {
 protected:
  // Hides the base version, whose default device is the keyboard, so that the short calls here use
  // the pad.
  void Use(std::string_view control) { MenuTest::Use(control, kPad); }

  void AwaitScene(const std::string& scene, float seconds = 5) {
    pilot.WaitUntil([&] { return SceneManager::activeSceneName() == scene; }, scene, seconds);
    pilot.Wait(1);  // The loading screen fades.
  }

  /// With its characters live where the fair player has a plan for the garden, else frozen.
  void PlayGarden(int level, bool live) {
    if (live && FairScript::Has(level)) {
      FairPlayer player(pilot);
      FairScript::Play(level, player);
    } else {
      LevelScript::Play(level, pilot);
    }
    // No hook that was set for this garden may run on into the results and the next scene.
    pilot.everyFrame = nullptr;
  }

  void DozeOff() {
    pilot.ReadDialogue();
    pilot.Wait(11);
  }

  void PassTheResults() {
    pilot.Wait(1);
    // `Find` also returns hidden objects, so the row can be looked up before the results show it.
    const GameObject& ways = Find("Results/Dialog/Panel/Body/Ways");
    // Each press may only hurry the results along, so it is repeated until the row is active, 60
    // times at most.
    for (int press = 0; press < 60 && !ways.activeInHierarchy(); ++press) {
      pilot.Tap(KeyCode::PadSouth);
      pilot.Wait(0.6f);
    }
    Use("Ways/Next");
  }

  void BuyEverything() {
    Use("More/Shop");
    for (const Ref<ShopItem>& item : FindObjectOfType<ShopMenu>()->items()) {
      Choose(item->gameObject(), kPad);
      Use("Counter/Buy");
      EXPECT_TRUE(item->owned()) << item->catalogueIndex;
    }
    GoBack(kPad);
  }

  void HearEveryTrack() {
    Use("More/Music");
    for (int track = 0; track < kLevelCount; ++track) {
      Use("Controls/Play");
      Use("Music Room/Screen/Body/Next");
    }
    GoBack(kPad);
  }

  /// The last one asks the most.
  void ChooseTheLastSkin() {
    Use("More/Skins");
    // One press to the left of where the screen opens is expected to reach the last skin, so the
    // number of skins need not be known.
    pilot.Tap(KeyCode::PadLeft);
    pilot.Wait(0.5f);
    Use("Skins/Screen/Body/Choose");
    EXPECT_TRUE(GameManager::Instance->chosenSkin);
    GoBack(kPad);
  }

  void ExpectAPerfectSave(int pickups) {
    const JsonView save = GameManager::ReadSave();
    // Levels count from 0 here but from 1 in the scene names, hence the 1 added in the message.
    for (int level = 0; level < kLevelCount; ++level) {
      EXPECT_TRUE(IsLevelCleared(level) && IsLevelComplete(level)) << "level " << level + 1;
      for (const JsonView& id : Json::Parse(LevelTable())["levels"][level]["secretIds"]) {
        // The ids index one array of flags for the whole save, so a secret is looked up by its id
        // and not by its place in the level.
        EXPECT_EQ(save[SaveKey::kSecretFlags][id.AsInt()].AsInt(), 1);
      }
    }
    // Each level gives its full percentage and each pickup one point: with 30 pickups that is 12 *
    // kCompletePercent + 30.
    EXPECT_EQ(save[SaveKey::kTotalScore].AsInt(), kLevelCount * kCompletePercent + pickups);
    // The shopping is done by now, and the total must still be all that was found.
    EXPECT_EQ(save[SaveKey::kTotalPickups].AsInt(), pickups);
    EXPECT_TRUE(save[SaveKey::kCreditsSeen].AsBool());
    EXPECT_EQ(GameManager::CurrentRankIndex(), GameManager::Ranks().Count() - 1);
  }

  void ExpectNothingLocked() {
    Use("More/Gallery");
    for (const Ref<GalleryItem>& entry : FindObjectOfType<GalleryMenu>()->entries) {
      EXPECT_FALSE(entry->IsLocked()) << entry->name();
    }
    GoBack(kPad);
    Use("More/Jukebox");
    for (const MusicTrack& track : FindObjectOfType<MusicPlayer>()->tracks) {
      EXPECT_TRUE(track.unlocked) << track.levelKey;
    }
    GoBack(kPad);
    Use("More/Medals");
    // An earned medal is known by the lack of a cover. The test stays on this screen, so nothing
    // that follows may need the title's menu.
    EXPECT_EQ(FindObjectsOfType<MedalCover>().size(), 0u);
  }

  static void ExpectEveryAchievementThatPlayCanEarn() {
    using enum AchievementId;
    const auto outOfReach = {FourHighlights, ReservedA, ReservedB, ReservedC, AllAchievements};
    for (const AchievementNames& achievement : AchievementTable()) {
      // This works both ways: an achievement on the list must still be locked, and one that is not
      // must be earned.
      EXPECT_EQ(AchievementManager::IsAchieved(achievement.apiName),
                std::ranges::count(outOfReach, achievement.id) == 0)
          << achievement.apiName;
    }
  }

  static std::string LevelTable() { return Resources::Load<TextAsset>("tables/levels")->text; }

  Pilot pilot;
};

TEST_F(WholeGameTest, IsPlayedWithItsCharactersLiveFromAnEmptyFolderToTheEndOfTheCredits) {
  ReopenTitle();
  Use("Play/Continue");
  for (int level = 1; level <= kLevelCount; ++level) {
    // Two digits, so 1 gives level_01 and 12 gives level_12.
    AwaitScene(Format("level_{:02}", level));
    PlayGarden(level, true);
    PassTheResults();
  }
  AwaitScene("credits");
  // The credits lead back to the title without a press, which takes far longer than the usual 5
  // seconds.
  AwaitScene("title", 180);

  ReopenTitle();
  for (int level = 0; level < kLevelCount; ++level) {
    EXPECT_TRUE(IsLevelCleared(level)) << "level " << level + 1;
  }
  EXPECT_TRUE(GameManager::ReadSave()[SaveKey::kCreditsSeen].AsBool());
}

// Every medal and the last rank ask for runs without a catch, which only frozen characters promise.
TEST_F(WholeGameTest, IsPlayedFromAnEmptyFolderToTheCreditsAndEarnsEverything) {
  ReopenTitle();
  Use("Play/Continue");
  int pickups = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    AwaitScene(Format("level_{:02}", level));
    if (level == 1) DozeOff();
    PlayGarden(level, false);
    // Read before the results are left, because Next moves on to another scene.
    pickups += LevelRun::Instance->pickups;
    PassTheResults();
  }
  AwaitScene("credits");
  AwaitScene("title", 180);

  // These come before the restart, so what they earn has to survive it as well.
  BuyEverything();
  HearEveryTrack();
  ChooseTheLastSkin();

  ReopenTitle();
  ExpectAPerfectSave(pickups);
  ExpectNothingLocked();
  ExpectEveryAchievementThatPlayCanEarn();
}

}  // namespace

}  // namespace hedgelight
