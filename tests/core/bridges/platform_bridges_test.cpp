/*
 * Checks the small components that connect the game with the platform's services: stats, resuming
 * by pad button, the choice of menu buttons and the lookup of credentials. The tests put their own
 * services or settings into the shared services manager, trigger the component, and read the
 * result. Where the platform matters, the game is first started on it, and only then are the
 * services changed.
 */
#include "core/bridges/platform_asset_swap.h"
#include "core/bridges/platform_resume_hook.h"
#include "core/bridges/platform_stats_reporter.h"
#include "core/bridges/scene_object_lookup.h"
#include "core/events/delayed_trigger.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

using PlatformBridgeTest = GameTest;

TEST_F(PlatformBridgeTest, StatsAreReportedForTheUserAndThenStored) {
  // Writes the calls down in one string, so that their order is tested along with their arguments.
  struct RecordedStats : StatsServicePc {
    void IncrementStat(const SharedUser& user, std::string_view stat) override {
      calls += Format("{}: {} + 1, ", user->Id, stat);
    }
    void SetStat(const SharedUser& user, std::string_view stat, int value) override {
      calls += Format("{}: {} = {}, ", user->Id, stat, value);
    }
    void StoreStat(const SharedUser&, std::string_view stat, bool incremented) override {
      calls += Format("store {} {}. ", stat, incremented);
    }
    std::string calls;
  };
  const auto services = OnlineServicesManager::Instance();
  services->Stats = std::make_unique<RecordedStats>();

  GameManager::Instance->statsReporter->ReportStat("a");
  GameManager::Instance->statsReporter->SetStatValue("b", 4);
  // Each report is followed by its own store, whose flag says whether the stat was incremented
  // (true) or set to a value (false).
  EXPECT_EQ(services->GetServiceAs<RecordedStats>()->calls,
            "local: a + 1, store a true. local: b = 4, store b false. ");
}

TEST_F(PlatformBridgeTest, ThePadButtonResumesOnlyOnConsolesAndPastABlockedTrigger) {
  // Holds button 1 down in every frame, so a single step is enough for the hook to see it.
  struct PressedPad : InputDeviceServicePc {
    bool IsPadButtonPressed(int button) const override { return button == 1; }
  };
  for (const PlatformKind kind : {PlatformKind::Pc, PlatformKind::ConsoleA}) {
    StartOnPlatform(kind);
    OnlineServicesManager::Instance()->InputDevice = std::make_unique<PressedPad>();
    // The trigger is blocked, so a shot can only mean that the hook gets past the block.
    GameObject& hook =
        Build("- components: {PlatformResumeHook: {}, DelayedTrigger: {blocked: true}}");
    bool fired = false;
    hook.GetComponent<DelayedTrigger>()->onFire.AddListener(this, [&] { fired = true; });
    GameManager::SetPaused(true);
    Step();
    EXPECT_EQ(fired, kind != PlatformKind::Pc);
    EXPECT_EQ(GameManager::Instance->paused, kind == PlatformKind::Pc);
  }
}

TEST_F(PlatformBridgeTest, MenuButtonsSwapByPlatformAndRegion) {
  // The region matters only for some platforms: ConsoleASlim swaps in Asia but not elsewhere,
  // ConsoleANext does not swap even in Asia, and Handheld swaps with an unknown region.
  const struct {
    PlatformKind kind;
    SystemSettingA region;
    bool swapped;
  } cases[] = {{PlatformKind::Pc, SystemSettingA::Asia, false},
               {PlatformKind::ConsoleASlim, SystemSettingA::Asia, true},
               {PlatformKind::ConsoleASlim, SystemSettingA::Unknown, false},
               {PlatformKind::ConsoleANext, SystemSettingA::Asia, false},
               {PlatformKind::Handheld, SystemSettingA::Unknown, true}};
  for (const auto& c : cases) {
    StartOnPlatform(c.kind);
    OnlineServicesManager::Instance()->SystemSettings->SettingA = c.region;
    // The new region takes effect with a step, so the buttons are read after it.
    Step();
    EXPECT_EQ(MenuButtons::submit(), c.swapped ? "Cancel" : "Submit") << ToString(c.kind);
    EXPECT_EQ(MenuButtons::cancel(), c.swapped ? "Submit" : "Cancel") << ToString(c.kind);
  }
}

TEST_F(PlatformBridgeTest, TheLookupFindsTheCredentialsOrFaults) {
  const auto lookup =
      Build("- components: {SceneObjectLookup: {}}").GetComponent<SceneObjectLookup>();
  Step();
  ASSERT_TRUE(lookup->credentials());
  EXPECT_EQ(lookup->credentials(), PlatformCredentials::shared());

  // The lookup goes by the object's name, so after the renaming a new lookup finds nothing and
  // faults, although the credentials still exist.
  lookup->credentials()->gameObject().name = "Renamed";
  Build("- components: {SceneObjectLookup: {}}");
  Step();
  EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace hedgelight
