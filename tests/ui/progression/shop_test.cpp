/*
 * Tests the shop together with the wardrobe that shows what was bought, since a purchase matters
 * in both. Points to spend are totalScore minus spentPoints; buying raises the latter and adds an
 * id to shopItems. The wardrobe previews a choice at once but stores it in accessories when Apply
 * is pressed. Tests go in and out of the screens from the title, and some restart the game before
 * they read the save.
 */
#include "core/language/localization_table.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/text_asset.h"
#include "engine/widgets/text.h"
#include "gameplay/presentation/spawned_instance_slot.h"
#include "ui/progression/progression_test.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_menu.h"
#include "ui/wardrobe/option_carousel.h"

namespace hedgelight {
namespace {

// Ends in a comma because further members are appended to it before StartAtTitle() adds the
// braces. In these lists -1 means that nothing is worn.
constexpr char kNothingWorn[] = R"("accessories":[-1,-1,-1,-1],"specialAccessory":-1,)";

class ShopTest : public ProgressionTest {
 protected:
  static ShopMenu& shop() { return Find<ShopMenu>("Shop"); }
  // Places count the cards shown, from 0. They match the catalogue's numbering just as long as no
  // entry is withdrawn.
  static GameObject& Card(std::size_t place) { return shop().items()[place]->gameObject(); }

  void Buy(std::size_t place, Device device = Device::Mouse) {
    Choose(Card(place), device);
    Use("Counter/Buy", device);
  }

  // Gives null when the slot holds no instance, which is how the tests recognise an empty slot.
  static Asset<Sprite> Preview(const std::string& slot) {
    const Ref<GameObject> worn = Find<SpawnedInstanceSlot>("Stump/Outfit/" + slot).instance;
    return worn ? worn->GetComponent<SpriteRenderer>()->sprite : nullptr;
  }

  // The mouse presses the arrow beside the choice, while keys and pad first select the choice and
  // then press right.
  void TryNext(const std::string& slot, Device device) {
    if (device == Device::Mouse) return Use("Slots/" + slot + "/Arrow Right");
    SteerTo(Part("Slots/" + slot + "/Choice"), device);
    Tap(device == Device::Pad ? KeyCode::PadRight : KeyCode::RightArrow);
  }
};

TEST_F(ShopTest, EveryDeviceBuysAnItemAndWearsItStraightAway) {
  for (const Device device : {Device::Mouse, Device::Keyboard, Device::Pad}) {
    StartAtTitle(std::string(kNothingWorn) + R"("totalScore":200)");
    // The wardrobe is visited before anything is owned, so the later visit proves that it takes in
    // new purchases.
    Open("Wardrobe", device);
    Leave(device);

    Open("Shop", device);
    Buy(1, device);
    EXPECT_TRUE(CanRead("120"));
    EXPECT_TRUE(CanRead("Owned"));
    Leave(device);

    Open("Wardrobe", device);
    TryNext("Second", device);
    EXPECT_EQ(Preview("Second"), Resources::Load<Sprite>("worn/acorn_cap"));
    Use("Slots/Apply", device);

    Restart();
    // The item costs 80, which leaves the 120 read above from 200. The cap is item 1 and was put
    // on in the second slot, hence the 1 in second place.
    EXPECT_EQ(Stored("spentPoints"), "80");
    EXPECT_EQ(Stored("shopItems"), R"(["item_01"])");
    EXPECT_EQ(Stored("accessories"), "[-1,1,-1,-1]");
  }
}

TEST_F(ShopTest, RefusesWhatIsOwnedOrTooDear) {
  // The balance is 140 - 60 = 80, exactly the price of item 1, which can therefore be selected.
  // Item 0 is owned already and item 2 costs more.
  StartAtTitle(R"("totalScore":140,"spentPoints":60,"shopItems":["item_00"])");
  Open("Shop");
  int refusals = 0;
  shop().cannotBuy.AddListener(&shop(), [&] { ++refusals; });

  ClickOn(Card(1));
  ClickOn(Card(0));
  // Pressing an owned item is refused but keeps the earlier selection; pressing one that is too
  // dear clears it.
  EXPECT_EQ(shop().selection(), 1);
  EXPECT_EQ(shop().balanceText->color, Color::white);

  ClickOn(Card(2));
  EXPECT_EQ(shop().selection(), ShopMenu::kNoSelection);
  EXPECT_EQ(refusals, 2);
  RunFor(1);
  // The balance is halfway back to white one second after the refusal and fully white after two.
  EXPECT_NEAR(shop().balanceText->color.g, 0.5f, 0.05f);
  RunFor(1.1f);
  EXPECT_EQ(shop().balanceText->color, Color::white);
}

TEST_F(ShopTest, NeitherScreenUndoesWhatChangedWhileItWasOpen) {
  const auto setScore = [](int score) {
    GameManager::EditSave([&](const JsonNode& save) { save.Set("totalScore", score); });
  };
  StartAtTitle(R"("totalScore":200)");
  Open("Shop");
  Buy(0);
  setScore(70);
  Leave();
  Open("Shop");
  // Item 0 costs 60, so 70 - 60 leaves 10. Had the shop written back the total it opened with,
  // this would be 200 - 60 = 140.
  EXPECT_EQ(shop().balance(), 10);
  Leave();

  Open("Wardrobe");
  setScore(900);
  Use("Slots/Apply");
  Restart();
  EXPECT_EQ(Stored("totalScore"), "900");
}

TEST_F(ShopTest, ItemsKeepTheirIdsAfterAWithdrawnEntry) {
  const JsonNode catalogue = Json::Parse(Resources::Load<TextAsset>("tables/shop_catalogue")->text);
  // An entry with an empty name gets no card, so the first card is now item_01. Its id and price
  // still follow its position in the catalogue.
  catalogue[0].Set("name", "");
  WriteAsset("tables/shop_catalogue.json", catalogue.ToString());
  StartAtTitle(R"("totalScore":100)");
  Open("Shop");
  Buy(0);
  EXPECT_TRUE(shop().items()[0]->owned());
  Leave();
  EXPECT_EQ(Stored("shopItems"), R"(["item_01"])");
  EXPECT_EQ(Stored("spentPoints"), "80");
}

TEST_F(ShopTest, AWholeGameBuysEverythingAndEachItemHasItsOwnPictureAndPreview) {
  StartAtTitle(std::string(kNothingWorn) + R"("totalScore":11000)");
  Open("Shop");
  ASSERT_EQ(shop().items().size(), 28u);
  for (std::size_t i = 0; i < 28; ++i) Buy(i);
  Leave();

  Open("Wardrobe");
  const JsonView catalogue = Json::Parse(shop().catalogue->text);
  // The first 26 items go in the ordinary slots, and each press moves the first slot one item on.
  // One press more comes round to wearing nothing.
  for (int i = 0; i < 26; ++i) {
    const std::string name = catalogue[i]["name"].Value();
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(shop().PictureOf(i), Resources::Load<Sprite>("shop/" + name)) << name;
    EXPECT_EQ(Preview("First"), Resources::Load<Sprite>("worn/" + name)) << name;
  }
  Tap(KeyCode::RightArrow);
  EXPECT_FALSE(Preview("First"));

  for (const bool duckling : {true, false}) {
    Use("Slots/Special/Arrow Left");
    EXPECT_EQ(Find("Stump/Duckling").activeSelf(), duckling);
    EXPECT_EQ(Find("Stump/Fireflies").activeSelf(), !duckling);
  }
}

TEST_F(ShopTest, AHeldStickStepsOnceAndWhatIsOnlyTriedOnIsNotKept) {
  StartAtTitle(std::string(kNothingWorn) + R"("shopItems":["item_03","item_04","item_05"])");
  Open("Wardrobe");
  const OptionCarousel& first = *Part("Slots/First").GetComponent<OptionCarousel>();
  TiltStick({0.98f, 0.12f});
  RunFor(1.5f);
  TiltStick({});
  // The wardrobe offers just the owned items, so one step from nothing reaches the first of the
  // three. A stick that repeated while held would have gone further.
  EXPECT_EQ(first.value(), "Bobble hat");

  Leave();
  Open("Wardrobe");
  EXPECT_TRUE(first.IsFirst());
  EXPECT_FALSE(Preview("First"));
}

TEST_F(ShopTest, AllFourScreensFitEveryWindowInBothLanguages) {
  StartAtTitle(R"("totalScore":9000,"levelsCleared":[1,1,1],"shopItems":["item_00"])");
  for (const int language : {0, 1}) {
    GameManager::SetLanguage(language);
    for (const std::string screen : {"Upgrades", "Shop", "Wardrobe", "Skins"}) {
      Open(screen);
      for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {1280, 720}}) {
        ResizeScreen(width, height);
        EXPECT_EQ(CutOffTexts(), std::vector<std::string>{}) << screen << " at " << width;
      }
      // Just the shop shows this line, looked up in the current language, so the check also proves
      // that the expected screen is open and translated.
      EXPECT_EQ(CanRead(LocalizationTable::GetLine("shop.owned")), screen == "Shop");
      GoBack();
      StepFrames(2);
    }
  }
}

}  // namespace
}  // namespace hedgelight
