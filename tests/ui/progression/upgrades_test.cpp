/*
 * Tests the screen where cleared levels unlock abilities and the score pays for their upgrades.
 * itemStates holds one number per ability: 0 locked, 1 unlocked, 2 equipped. itemUpgrades holds
 * the level of each, from 0 to 5, and the rank reached by the score limits how many can be bought.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/progression/progression_test.h"
#include "ui/upgrades/item_upgrade_panel.h"

namespace hedgelight {
namespace {

using UpgradesTest = ProgressionTest;

TEST_F(UpgradesTest, ClearedLevelsUnlockTheAbilities) {
  const struct {
    std::string cleared, states;
    bool canEquip;
  } cases[] = {{"[]", "[0,0]", false},
               {"[0,0,0]", "[0,0]", false},
               {"[1,1,0]", "[1,0]", true},
               {"[1,1,1]", "[1,1]", true}};
  for (const auto& c : cases) {
    StartAtTitle(R"("levelsCleared":)" + c.cleared);
    Open("Upgrades");
    // Nothing has been pressed yet, so opening the screen is what stores the states, including
    // entries the save lacked.
    EXPECT_EQ(Stored("itemStates"), c.states) << c.cleared;
    EXPECT_EQ(CanRead("Equip"), c.canEquip) << c.cleared;
  }
}

TEST_F(UpgradesTest, EveryDeviceEquipsAndUpgradesAndLeavingSaves) {
  for (const Device device : {Device::Mouse, Device::Keyboard, Device::Pad}) {
    StartAtTitle(R"("levelsCleared":[1,1,1],"totalScore":500,"itemStates":[2])");
    Open("Upgrades", device);
    // The next rank starts at 1200 points, and 1200 - 500 = 700.
    EXPECT_TRUE(CanRead("700 more points to the next rank"));
    Use("List/Boost/Toggle", device);
    Use("Details/Equip", device);
    Use("Details/Upgrade", device);
    // At 500 points the budget is a single upgrade. Once it is spent, the button is disabled and
    // the points turn red.
    EXPECT_FALSE(Part("Details/Upgrade").GetComponent<Button>()->interactable);
    EXPECT_EQ(Part("List/Points").GetComponent<Text>()->color, Color::red);
    Leave(device);

    Restart();
    EXPECT_EQ(Stored("itemStates"), "[2,2]");
    EXPECT_EQ(Stored("itemUpgrades"), "[0,1]");
  }
}

TEST_F(UpgradesTest, TheLastRankAndTheLastLevelLeadNowhere) {
  StartAtTitle(R"("levelsCleared":[1],"totalScore":12000,"itemUpgrades":[4])");
  Open("Upgrades");
  EXPECT_FALSE(Part("List/Next Rank").activeSelf());
  EXPECT_FALSE(Part("List/Progress").activeSelf());

  Use("Details/Upgrade");
  // The first press goes from 4 to 5, the highest level, and the second must change nothing.
  Use("Details/Upgrade");
  EXPECT_EQ(Stored("itemUpgrades"), "[5,0]");
  EXPECT_TRUE(CanRead("Maximum"));
}

TEST_F(UpgradesTest, LevelsBeyondTheBudgetAreTakenBack) {
  StartAtTitle(R"("levelsCleared":[1],"totalScore":500)");
  Open("Upgrades");
  Find<ItemUpgradePanel>("Upgrades/Screen/Body").MaxOutSelected();
  // The budget here is one upgrade, so going straight to the maximum exceeds it. The ability
  // returns to 0, not to the one level that could be paid for, and the button works again.
  EXPECT_EQ(GameManager::ReadSave()["itemUpgrades"][0].AsInt(), 0);
  EXPECT_TRUE(Part("Details/Upgrade").GetComponent<Button>()->interactable);
}

}  // namespace
}  // namespace hedgelight
