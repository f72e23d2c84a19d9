// One visit to every screen that changes something, and what is left of it after a restart.

#include "core/achievements/achievement_manager.h"
#include "core/audio/music_player.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/video/video_player.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/player/player.h"
#include "gameplay/presentation/spawned_instance_slot.h"
#include "support/input_helpers.h"
#include "support/menu_test.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_menu.h"

namespace hedgelight {
namespace {

// Of these 1300 points, 80 are recorded as spent by the end of the test.
constexpr char kAfterTheFirstLevel[] = R"({"levelsCleared": [1], "totalScore": 1300,
  "bestRecords": [{"cleared": 1, "percent": 100, "secrets": 1, "time": 180, "points": 1200}],
  "accessories": [-1, -1, -1, -1], "specialAccessory": -1, "musicVolume": 1, "effectsVolume": 1})";

// Makes the same tour with each device. The helpers that open a page under More start from the
// title screen and come back to it, so they can follow one another. Their order still counts: the
// jukebox track needs the purchase made in the shop.
class MenusPlaythrough : public MenuTest, public testing::WithParamInterface<Device> {
 protected:
  // Hides the inherited method to fill in the device, so that the steps below read alike for all
  // three.
  void Use(std::string_view control) { MenuTest::Use(control, GetParam()); }
  void Leave(std::string_view backButton) { MenuTest::Leave(backButton, GetParam()); }
  static bool ByMouse() { return GetParam() == Device::Mouse; }
  // Both callers have dealt with the mouse before, so whatever isn't the pad is the keyboard.
  static void TapRight() {
    Tap(GetParam() == Device::Pad ? KeyCode::PadRight : KeyCode::RightArrow);
  }
  // Gives the saved value as text, so a whole list can be compared at once, as in "[2,0]".
  static std::string Stored(std::string_view key) {
    return GameManager::ReadSave()[key].ToString();
  }

  void AwaitScene(std::string_view scene, float seconds = 5) {
    // A failed assertion leaves only this helper: the failure is recorded, and the calling test
    // goes on.
    ASSERT_TRUE(RunUntil([&] { return SceneManager::activeSceneName() == scene; }, seconds, 0.05f))
        << scene;
    RunFor(1);  // The loading screen fades.
  }

  void UpgradeAndEquipTheBlink() {
    Use("More/Upgrades");
    Use("Details/Equip");
    Use("Details/Upgrade");
    Leave("Upgrades/Screen/Back");
  }

  // Takes the item at index 1, which the save lists as item_01, and puts it in the second slot.
  void BuyAndWearTheAcornCap() {
    Use("More/Shop");
    Choose(FindObjectOfType<ShopMenu>()->items()[1]->gameObject(), GetParam());
    Use("Counter/Buy");
    Leave("Shop/Screen/Back");

    Use("More/Wardrobe");
    if (ByMouse()) {
      Use("Slots/Second/Arrow Right");
    } else {
      // Without a mouse the choice needs the focus first, since the right key acts on whatever has
      // it.
      SteerTo(Find("Slots/Second/Choice"), GetParam());
      TapRight();
    }
    Use("Slots/Apply");
    // Back is pressed only if applying hasn't already led home.
    if (!IsShown("Home")) Leave("Wardrobe/Screen/Back");
  }

  void ChooseTheSecondSkin() {
    Use("More/Skins");
    ByMouse() ? Use("Plate/Next") : TapRight();
    RunFor(0.3f);
    Use("Skins/Screen/Body/Choose");
    Leave("Skins/Screen/Back");
  }

  void PlayATrackInEachRoom() {
    Use("More/Jukebox");
    Use("Track 03");  // The purchase has unlocked it.
    Use("Deck/Play");
    EXPECT_TRUE(
        FindObjectOfType<MusicPlayer>()->audioSource->clip->name().ends_with("level_bank_03"));
    Leave("Jukebox/Screen/Back");

    Use("More/Music");
    Use("Controls/Play");
    EXPECT_TRUE(Find<AudioSource>("Music Room").isPlaying());
    Leave("Music Room/Screen/Back");
  }

  void WatchAFilm() {
    Use("More/Gallery");
    Use("Picture 2");
    EXPECT_TRUE(Find<VideoPlayer>("Film 2").isPlaying());
    // Nothing is pressed to stop the film: the picture has to come back by itself within 7
    // seconds.
    EXPECT_TRUE(RunUntil([] { return IsShown("Picture 2"); }, 7, 0.05f));
    Leave("Pictures/Back");
  }

  void HalveTheMusicAndSpeakGerman() {
    Use("More/Settings");
    if (ByMouse()) {
      Use("Sound/Music/Track");
    } else {
      SteerTo(Find("Sound/Music"), GetParam());
      // The volume starts at 1 and the test expects a gain of about 0.5, so ten presses must go as
      // far as the one click on the track.
      for (int step = 0; step < 10; ++step) {
        Tap(GetParam() == Device::Pad ? KeyCode::PadLeft : KeyCode::LeftArrow);
      }
    }
    // One press has to be enough to reach the language in which the test later reads "Galerie".
    Use("Game/Language");
    Leave("Settings/Screen/Back");
  }

  void WatchTheCredits() {
    Use("More/Credits");
    AwaitScene("credits");
    // The credits run to their end, so the title gets 180 seconds to appear instead of the usual
    // 5.
    AwaitScene("title", 180);
  }

  void EnterTheFirstLevel() {
    Use("Play/Levels");
    Use("Levels/Screen/Body/List/1");
    AwaitScene("level_01");
  }
};

// Checks the choices twice: first in a running level, then after the title is opened anew, when
// the save has to supply them. The skin is the exception and must be gone by then.
TEST_P(MenusPlaythrough, WhatIsChosenShowsInALevelAndLastsAfterARestart) {
  OpenTitle(kAfterTheFirstLevel);
  UpgradeAndEquipTheBlink();
  BuyAndWearTheAcornCap();
  ChooseTheSecondSkin();
  PlayATrackInEachRoom();
  WatchAFilm();
  HalveTheMusicAndSpeakGerman();
  WatchTheCredits();

  EnterTheFirstLevel();
  EXPECT_EQ(Player::Instance->GetComponent<CharacterMotor>()->skin->displayName, "Blossom");
  EXPECT_EQ(Player::Instance->items.front()->level, 1);

  ReopenTitle();
  EXPECT_EQ(Stored(SaveKey::kItemStates), "[2,0]");
  EXPECT_EQ(Stored(SaveKey::kItemUpgrades), "[1,0]");
  EXPECT_EQ(Stored(SaveKey::kShopItems), R"(["item_01"])");
  EXPECT_EQ(Stored(SaveKey::kSpentPoints), "80");
  EXPECT_EQ(Stored(SaveKey::kHeardTracks), "[1,0,0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(Stored(SaveKey::kCreditsSeen), "true");
  EXPECT_NEAR(AudioMixer::Gain(MixerGroup::Music), 0.5f, 0.01f);
  EXPECT_TRUE(CanRead("Galerie"));
  EXPECT_FALSE(GameManager::Instance->chosenSkin) << "a skin is chosen for one sitting";
  using enum AchievementId;
  for (const AchievementId id : {ShopPurchase, SkinChosen, TrackPlayed}) {
    EXPECT_TRUE(AchievementManager::IsAchieved(NamesOf(id).apiName)) << ToString(id);
  }

  Use("More/Wardrobe");
  const Ref<GameObject> worn = Find<SpawnedInstanceSlot>("Stump/Outfit/Second").instance;
  // Stops here if nothing is worn, because the next check reads through the reference.
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->GetComponent<SpriteRenderer>()->sprite,
            Resources::Load<Sprite>("worn/acorn_cap"));
}

INSTANTIATE_TEST_SUITE_P(MouseKeyboardAndPad, MenusPlaythrough,
                         testing::Values(Device::Mouse, Device::Keyboard, Device::Pad));

}  // namespace
}  // namespace hedgelight
