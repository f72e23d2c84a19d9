/*
 * Checks that closing the window saves the same changes as leaving a screen by its Back button.
 * Each case opens a screen from the title, changes something, quits with the screen still open,
 * then reopens the title and compares one key of the save as text.
 */
#include <functional>

#include "support/input_helpers.h"
#include "ui/progression/progression_test.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_menu.h"

namespace hedgelight {
namespace {

/// Enough for every screen to have something to change.
constexpr char kVeteran[] = R"("levelsCleared":[1,1,1,1],"totalScore":500,"itemStates":[2],
  "bestRecords":[{"cleared":1,"percent":100},{"cleared":1,"percent":100},
                 {"cleared":1,"percent":100},{"cleared":1,"percent":100}],
  "shopItems":["item_01"],"accessories":[-1,-1,-1,-1],"specialAccessory":-1,
  "musicVolume":0.5,"effectsVolume":0.5)";

using QuittingTest = ProgressionTest;

// The lambdas capture by reference and use the fixture's Use(), which needs Open() to have named
// the screen first, so a change can run only after that.
TEST_F(QuittingTest, ClosingTheWindowKeepsWhatTheOpenScreenChangedAsGoingBackWould) {
  const struct {
    const char* screen;  ///< As the title names it.
    std::function<void()> change;
    const char* key;
    const char* kept;
  } cases[] = {
      {"Shop",
       [&] {
         ClickOn(Find<ShopMenu>("Shop").items()[2]->gameObject());
         Use("Counter/Buy");
       },
       "shopItems", R"(["item_01","item_02"])"},
      {"Upgrades",
       [&] {
         Use("List/Boost/Toggle");
         Use("Details/Equip");
       },
       "itemStates", "[2,2]"},
      {"Settings",
       [&] {
         SteerTo(Find("Sound/Music"));
         Tap(KeyCode::LeftArrow);
       },
       "musicVolume", "0.450000017881393"},
      {"Music",
       [&] {
         for (int i = 0; i < 3; ++i) {
           // The title calls this screen Music but its object is Music Room, so Use(), which
           // builds its path from the title's name, cannot reach it.
           ClickOn(Find("Music Room/Screen/Body/Next"));
           RunFor(0.1f);
         }
         ClickOn(Find("Music Room/Screen/Body/Controls/Play"));
       },
       "heardTracks", "[0,0,0,1,0,0,0,0,0,0,0,0]"},
      // What is only tried on is forgotten by going back too.
      {"Wardrobe", [&] { Use("Slots/Second/Arrow Right"); }, "accessories", "[-1,-1,-1,-1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    StartAtTitle(kVeteran);
    Open(c.screen);
    c.change();
    StepFrames(2);
    engine->SendQuit();

    ReopenTitle();
    EXPECT_EQ(Stored(c.key), c.kept);
  }
}

}  // namespace
}  // namespace hedgelight
