/*
 * Runs the online services through their life: starting, ticking, shutting down and being replaced
 * by a new manager. Tests subscribe to events before Init, since part of the services are enabled
 * inside that call and the rest on later ticks. The manager is reached through a shared instance,
 * so a test that shuts it down must fetch the new one before going on. The other tests cover
 * users, pairings, platform configuration and achievements, with files written for the purpose
 * where definitions have to be missing or broken.
 */
#include "engine/host/files.h"
#include "platform/json_value/json_value.h"
#include "support/scoped_platform_kind.h"
#include "support/services_test.h"

namespace hedgelight {
namespace {

TEST_F(ServicesTest, NineServicesStartAtOnceInOrderAndTwoOnLaterTicks) {
  std::vector<int> enabled;
  for (PlatformService* service : std::initializer_list<PlatformService*>{
           services->Placeholder.get(), services->UserAccount.get(), services->SaveStorage.get(),
           services->PlatformInfo.get(), services->InputDevice.get(),
           services->SystemSettings.get(), services->Pairing.get(), services->PlatformConfig.get(),
           services->SystemEvents.get(), services->Stats.get(), services->Achievements.get()}) {
    service->Enabled.Subscribe(this, [&, service] { enabled.push_back(service->Id); });
  }
  // Ticks before Init must enable nothing.
  for (int tick = 0; tick < 3; ++tick) services->Tick(kFrame);
  EXPECT_TRUE(enabled.empty());

  services->Init();
  // The list below holds no id twice, although this service is also enabled by hand.
  services->Stats->Enable();
  EXPECT_EQ(enabled, (std::vector{2, 3, 5, 6, 7, 8, 9, 10, 11}));

  enabled.clear();
  services->Tick(kFrame);
  // Ids 4 and 1 wait for ticks, one on each, and in that order.
  EXPECT_EQ(enabled, std::vector{4});
  services->Tick(kFrame);
  EXPECT_EQ(enabled, (std::vector{4, 1}));
}

TEST_F(ServicesTest, OnlyAStartedManagerShutsDownAndIsThenReplaced) {
  int disabled = 0;
  services->SaveStorage->Disabled.Subscribe(this, [&] { ++disabled; });
  // Before Init there is nothing to shut down, so the same manager stays in place.
  services->Shutdown();
  EXPECT_EQ(OnlineServicesManager::Instance(), services);

  services->Init();
  const int lines = CountLogged(LogLevel::Info);
  // A second Init returns without doing its work again, which shows in the unchanged number of log
  // lines.
  services->Init();
  EXPECT_EQ(CountLogged(LogLevel::Info), lines);

  services->Shutdown();
  EXPECT_EQ(disabled, 1);
  EXPECT_FALSE(services->IsInitialised());
  EXPECT_NE(OnlineServicesManager::Instance(), services);
  EXPECT_EQ(OnlineServicesManager::Instance()->PlatformInfo->CurrentKind, PlatformKind::Unknown);
}

TEST_F(ServicesTest, AnEmptyFieldIsSkippedAndAWrongTypeIsAnError) {
  // The service in the field is a StatsServicePc but not this derived type, so the cast fails with
  // an exception and does not give null.
  struct OtherStats : StatsServicePc {};
  EXPECT_EQ(services->GetServiceAs<StatsServicePc>(), services->Stats.get());
  EXPECT_THROW(services->GetServiceAs<OtherStats>(), std::bad_cast);

  // Emptied before Init, so both starting and ticking have to pass over the field.
  services->Stats.reset();
  services->Init();
  services->Tick(kFrame);
  EXPECT_EQ(services->GetServiceAs<StatsService>(), nullptr);
}

TEST_F(ServicesTest, EachPredicateHoldsForItsOwnKindsOnly) {
  using Info = PlatformInfoService;
  // The character at position k is the answer for kind k, from 0 to 13. Local mode covers 0 and 1,
  // and none of these predicates holds for 13.
  const struct {
    bool (Info::*holds)() const;
    std::string_view byKind;
  } cases[] = {{&Info::IsLocalMode, "xx............"},  {&Info::IsKind1, ".x............"},
               {&Info::IsKind2To12, "..xxxxxxxxxxx."},  {&Info::IsKind2To4, "..xxx........."},
               {&Info::IsKind2To5, "..xxxx........"},   {&Info::IsKind4Or5, "....xx........"},
               {&Info::IsKind5, ".....x........"},      {&Info::IsKind6To8, "......xxx....."},
               {&Info::IsKind6To10, "......xxxxx..."},  {&Info::IsKind9Or10, ".........xx..."},
               {&Info::IsKind11Or12, "...........xx."}, {&Info::IsKind11, "...........x.."},
               {&Info::IsKind12, "............x."}};
  Info& info = *services->PlatformInfo;
  for (const auto& c : cases) {
    std::string answers;
    for (int kind = 0; kind <= 13; ++kind) {
      info.CurrentKind = static_cast<PlatformKind>(kind);
      answers += (info.*c.holds)() ? 'x' : '.';
    }
    EXPECT_EQ(answers, c.byKind);
  }
}

TEST_F(ServicesTest, TheAccountIsAlwaysTheLocalUserAndHandsOutCopies) {
  UserAccountService& account = *services->UserAccount;
  std::vector<std::string> changes;
  account.UserChanged.Subscribe(this, [&](const SharedUser& before, const SharedUser& after) {
    changes.push_back(before->Id + " " + after->Id);
  });
  services->Init();
  const SharedUser stranger = account.GetUser();
  // GetUser gave a copy, so this does not rename the account's user.
  stranger->Id = "stranger";
  // Whatever user is passed in, the account ends up as "local" again, but the change is still
  // announced. Setting null announces nothing, which is why only two changes are expected.
  account.SetUser(stranger);
  account.SetUser(nullptr);

  EXPECT_EQ(changes, (std::vector<std::string>{"<none> local", "local local"}));
  EXPECT_EQ(stranger->Id, "stranger");
}

TEST_F(ServicesTest, PairingsShareAndCompareTheirUsers) {
  services->Init();
  UserPairingService& pairings = *services->Pairing;
  EXPECT_FALSE(pairings.CurrentPairing->IsAccountUser());

  const SharedPairing pairing = UserPairing::Create();
  pairing->User->Id = "guest";
  EXPECT_FALSE(pairing->IsCurrentPairing());
  SharedPairing announced;
  pairings.PairingSet.Subscribe(this, [&](const SharedPairing& set) { announced = set; });
  pairings.SetPairing(pairing);
  // Null is ignored: the announcement and the current pairing stay those of the call before.
  pairings.SetPairing(nullptr);
  ASSERT_TRUE(announced);
  EXPECT_NE(announced, pairings.CurrentPairing);

  // The current pairing is a copy with a Connected flag of its own, but it shares the User object.
  // So the flag stays false there, while the reset below reaches both.
  pairing->Connected = true;
  pairing->User->Reset();
  EXPECT_TRUE(pairing->IsCurrentPairing());
  EXPECT_FALSE(pairings.CurrentPairing->Connected);
  EXPECT_TRUE(pairings.CurrentPairing->IsAccountUser());
}

TEST_F(ServicesTest, EveryConsoleKindFindsItsConfigurationAndDefinitions) {
  for (int number = 2; number <= 12; ++number) {
    const ScopedPlatformKind kind(static_cast<PlatformKind>(number));
    // The round before shut its manager down, so the new instance has to be fetched, and only
    // after the kind is set.
    services = OnlineServicesManager::Instance();
    services->Init();
    services->Tick(kFrame);

    const PlatformConfigFile& file = *services->PlatformConfig->ConfigFile;
    ASSERT_TRUE(file.Loaded) << file.Path;
    EXPECT_EQ(file.Config->GetField("platform")->stringValue,
              ToString(services->PlatformInfo->CurrentKind));
    EXPECT_EQ(services->Achievements->Records.size(), 16u) << services->Achievements->Describe();
    services->Shutdown();
  }
}

TEST_F(ServicesTest, AMissingConfigurationIsAnErrorButStillEnablesAndIsTriedAgain) {
  PlatformConfigService& config = *services->PlatformConfig;
  config.Folder = options.dataFolder + "/";
  services->Init();
  services->Tick(kFrame);
  EXPECT_TRUE(config.IsEnabled());
  EXPECT_FALSE(config.ConfigFile->Loaded);
  // The error is logged once, and the service is enabled all the same, so that a missing file does
  // not hold up the rest.
  EXPECT_EQ(CountLogged(LogLevel::Error, "pc.json"), 1);
  EXPECT_NE(config.Describe().find("version: <none>"), std::string::npos);

  Files::ReplaceSafely(config.ConfigPath(), R"({"version": 7})");
  // The file is read when the service is enabled, so writing it changes nothing yet. Disabling
  // forgets the old file, and the next tick enables the service again and reads the new one.
  config.Disable();
  EXPECT_EQ(config.ConfigFile->Path, kNoneMarker);
  services->Tick(kFrame);
  EXPECT_NE(config.Describe().find("version: 7"), std::string::npos);
}

class AchievementServiceTest : public ServicesTest {
 protected:
  /// Starts the services on the test's own streaming assets.
  AchievementServiceTest() { options.assetFolders.pop_back(); }

  AchievementService& Define(const std::string& text) {
    WriteAsset("streaming/achievements/definitions", text);
    services->Init();
    // Called directly because a test may define more than once. Init does nothing the second time,
    // but this reads the new text and replaces the old records.
    services->Achievements->LoadDefinitions();
    return *services->Achievements;
  }
};

TEST_F(AchievementServiceTest, ActsOnlyOnDefinedIdsAndOnlyWhileEnabled) {
  AchievementService& achievements = Define(R"({"a": "first", "b": "other", "a": "second"})");
  ASSERT_EQ(achievements.Records.size(), 3u);
  // Each member makes a record, but the name is looked up by key, which finds the first "a" for
  // both.
  EXPECT_EQ(achievements.Records[2]->PlatformName, "first");
  std::string unlocked;
  achievements.Unlocked.Subscribe(this,
                                  [&](const SharedUser& user, const AchievementRecord& record) {
                                    unlocked += user->Id + ":" + record.PlatformName;
                                  });
  const SharedUser user = services->UserAccount->GetUser();

  services->Tick(kFrame);
  // One record that is not ready keeps the whole service from being enabled. The two calls for "a"
  // are then dropped, not saved for later: at the end "a" has neither an unlock nor any progress.
  achievements.Records[1]->Ready = false;
  services->Tick(kFrame);
  achievements.Unlock(user, "a");
  achievements.SetProgress(user, "a", 3);

  achievements.Records[1]->Ready = true;
  services->Tick(kFrame);
  achievements.Unlock(user, "b");
  achievements.Unlock(user, "unknown");
  achievements.SetProgress(user, "b", 5);
  EXPECT_EQ(unlocked, "local:other");
  EXPECT_EQ(achievements.FindRecord("a")->Progress, 0);
  EXPECT_EQ(achievements.FindRecord("b")->Progress, 5);
}

TEST_F(AchievementServiceTest, BrokenDefinitionsDefineNothing) {
  for (const char* text : {"", "{", "[1, 2]", "7"})
    EXPECT_TRUE(Define(text).Records.empty()) << text;
  // A name of the wrong type still defines the achievement, but with an empty platform name.
  EXPECT_EQ(Define(R"({"a": 7})").FindRecord("a")->PlatformName, "");
}

}  // namespace
}  // namespace hedgelight
