/*
 * Checks which clips a sound bank gathers from numbered files and which of them it will play.
 * SetUp writes short tones under chosen names before the engine starts, and the tests build banks
 * from scene text and compare the clips' names. Loading at once and loading after a delay must
 * give the same list.
 */
#include "core/audio/sound_bank.h"

#include <set>

#include "core/core_components.h"
#include "support/engine_test.h"
#include "support/tone_file.h"

namespace hedgelight {
namespace {

class SoundBankTest : public EngineTest {
 protected:
  using Names = std::vector<std::string>;

  // The gap group lacks its number 02 on purpose, so 03 must never be reached. The plain group has
  // no numbered file, which makes the bank fall back on the bare name.
  void SetUp() override {
    for (const std::string name : {"a_bank_01", "a_bank_02", "a_bank_03", "a_bank", "gap_bank_01",
                                   "gap_bank_03", "plain_bank"}) {
      WriteAsset("audio/bank/" + name + ".ogg", ToneFile(400, 0.1f));
    }
    options.registerComponents = RegisterCoreComponents;
    EngineTest::SetUp();
  }

  SoundBank& AddBank(const std::string& fields) {
    return *Build("- {name: Bank, components: {AudioSource: {}, SoundBank: {audioSource: ., " +
                  fields + "}}}")
                .GetComponent<SoundBank>();
  }

  static Names Loaded(const SoundBank& bank) {
    Names names;
    for (const Asset<AudioClip>& clip : bank.clips) names.push_back(clip->name());
    return names;
  }
};

TEST_F(SoundBankTest, LoadsTheLastGroupsVariantsUpToTheFirstGap) {
  const struct {
    std::string fields;
    Names clips;
  } cases[] = {
      {"baseName: a", {"bank/a_bank_01", "bank/a_bank_02", "bank/a_bank_03"}},
      {"baseName: gap", {"bank/gap_bank_01"}},
      {"baseName: plain", {"bank/plain_bank"}},
      {"baseName: a, extraNames: [plain, gap]", {"bank/gap_bank_01"}},
      {"baseName: absent", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Loaded(AddBank(c.fields)), c.clips) << c.fields;

    SoundBank& slow = AddBank(c.fields + ", loadAsynchronously: true, asyncStartDelay: 0.5");
    // Stopped game time must not hold up the loading: with a delay of 0.5 seconds the bank is
    // still empty after 0.4 and filled by 0.7.
    Time::SetTimeScale(0);
    RunFor(0.4f);
    EXPECT_TRUE(slow.clips.empty()) << c.fields;
    RunFor(0.3f);
    EXPECT_EQ(Loaded(slow), c.clips) << c.fields;
  }
  EXPECT_EQ(CountLogged(LogLevel::Error, "Bank found no sound for the group absent"), 1);
  EXPECT_EQ(CountLogged(LogLevel::Warning, "no sound bank/absent_bank"), 1);
}

TEST_F(SoundBankTest, PlaysOnlyClipsThatItHas) {
  SoundBank& bank = AddBank("baseName: a");
  AudioSource& source = *bank.audioSource;
  // Three clips make 0 to 2 the valid numbers, so both calls miss. The log counts from one, which
  // turns index 3 into "clip number 4".
  bank.PlayClip(-1);
  bank.PlayClip(3);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(CountLogged(LogLevel::Error, "clip number 4"), 1);
  bank.PlayClip(2);
  EXPECT_EQ(source.clip, bank.clips[2]);

  std::set<const AudioClip*> heard;
  // Were the three clips equally likely, fifty draws would miss one of them about five times in a
  // billion runs.
  for (int i = 0; i < 50; ++i) {
    bank.PlayRandom();
    heard.insert(source.clip.get());
  }
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_TRUE(source.isPlaying());

  // Loading a group without sounds empties the bank, and a random play from an empty bank falls
  // silent instead of keeping the old clip.
  bank.LoadGroup("absent");
  bank.PlayRandom();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace hedgelight
