/*
 * Checks the rules of a run and the dialogue that follows a lost life, on bare scenes built from
 * short YAML instead of a full level. The first fixture calls the static functions of LevelRun and
 * reads the lives, positions and save they leave behind. The second builds one inactive box that
 * holds both a typewriter and a greeter, sharing its text and its voice. Tests set keys and
 * listeners first and activate the box afterwards, because typing begins with activation.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/text.h"
#include "gameplay/bare_level_test.h"
#include "gameplay/dialogue/dialogue_typewriter.h"
#include "gameplay/level/attempt_greeter.h"
#include "support/tone_file.h"

namespace hedgelight {
namespace {

class LevelRunTest : public BareLevelTest {
 protected:
  static void Collect(int count) {
    for (int i = 0; i < count; ++i) LevelRun::CollectPickup();
  }
};

TEST_F(LevelRunTest, AStreakPaysALifeOnlyWhenItIsANewBest) {
  Open();
  const int lives = run().lives;
  Collect(199);
  EXPECT_EQ(run().lives, lives);
  Collect(51);
  EXPECT_EQ(run().lives, lives + 1);
  // Losing the life also ends the streak of 250. Had it gone on, the 250th of the next pickups
  // would have reached 500 and paid too early; instead 499 pay nothing, not even at 250 again, and
  // the 500th pays.
  LevelRun::ConsumeLife();
  Collect(499);
  EXPECT_EQ(run().lives, lives);
  Collect(1);
  EXPECT_EQ(run().lives, lives + 1);
}

TEST_F(LevelRunTest, ARespawnSendsEverybodyBackAndACheckpointSaves) {
  Open(Guard("Guard", 10, 10) + "- {name: Camp, position: [25, 0.05, 25]}\n");
  Collect(3);
  LevelRun::SetCheckpoint(Find("Camp").transform());
  guard().transform().SetPosition({12, 0.05f, 12});
  guard().alerted = true;
  LevelRun::Respawn();
  // No frame runs between the respawn and these checks, so everybody must be back by the time the
  // call returns.
  EXPECT_LT(Vector3::Distance(player().transform().position(), {25, 0.05f, 25}), 1e-3f);
  EXPECT_LT(Vector3::Distance(guard().transform().position(), {10, 0.05f, 10}), 1e-3f);
  EXPECT_FALSE(guard().alerted);

  Restart();
  EXPECT_EQ(GameManager::ReadSave()[SaveKey::kTotalPickups].AsInt(), 3);
}

TEST_F(LevelRunTest, AChangedLevelIndexLeavesTheLevelEvenDuringAPause) {
  WriteAsset("scenes/title.yaml", "objects: []");
  Open();
  GameManager::SetPaused(true);
  run().levelIndex = 5;
  RunFor(1.1f);
  EXPECT_EQ(SceneManager::activeSceneName(), "title");
}

class DialogueTest : public BareLevelTest {
 protected:
  void SetUp() override {
    // The assets are written before the base set-up and before the scene opens, so that the box
    // finds its lines and its sound when it is built.
    WriteAsset("text/english.json", R"({
      "a": ["Grüße!", "Bye"], "b": ["Hi"],
      "timed": ["abcdef"],
      "timed.events": ["{\"pause\": 1}, {\"atChar\": 2, \"speed\": 60, \"eventIndex\": 0, \"eventArg\": 7}"]
    })");
    WriteAsset("audio/tick.ogg", ToneFile(800, 0.1f));
    BareLevelTest::SetUp();
    Open(R"(
- name: Box
  active: false
  components:
    Text: {}
    AudioSource: {}
    DialogueTypewriter: {text: ., continuePrompt: Prompt, key: a, lineEvents: [[]],
                         onFinished: AttemptGreeter.Finish}
    AttemptGreeter: {enabled: false, tally: Tally, dialogue: ., voice: ., strikeSound: tick,
                     lines: [{textKey: a}, {textKey: b}]}
  children: [{name: Prompt}, {name: Tally, children: [{name: Mark}]}]
)");
  }

  static DialogueTypewriter& box() { return Find<DialogueTypewriter>("Box"); }
  static std::string Shown() { return box().text->text(); }
};

TEST_F(DialogueTest, TypesWholeCharactersAndAdvancesOnceAFrame) {
  Find("Box").SetActive(true);
  StepFrames(35);
  EXPECT_EQ(Shown(), "Grü");
  // Two calls in one frame count as one. The first completes the half-typed line; if the second
  // counted too, the box would already have gone on to "Bye".
  box().Advance();
  box().Advance();
  Step();
  EXPECT_EQ(Shown(), "Grüße!");
  EXPECT_TRUE(box().continuePrompt->activeSelf());
  box().Advance();
  RunFor(1);
  EXPECT_EQ(Shown(), "Bye");

  box().SetKey("b");
  Step();
  EXPECT_EQ(Shown(), "Hi");
}

TEST_F(DialogueTest, EventsPauseSpeedUpAndCallOut) {
  int heard = 0;
  box().lineEvents[0].AddListener(&box(), [&](int argument) { heard = argument; });
  box().key = "timed";
  Find("Box").SetActive(true);
  RunFor(1.1f);
  // The first event holds the line for a second, which leaves a tenth for the first letter. The
  // event at character 2 then speeds up the rest and passes 7 to the listener at index 0.
  EXPECT_EQ(Shown(), "a");
  RunFor(0.55f);
  EXPECT_EQ(Shown(), "abcdef");
  EXPECT_EQ(heard, 7);
}

TEST_F(DialogueTest, EachGreetingCostsALifeAndSaysSomethingElseUntilNoneIsLeft) {
  AttemptGreeter& greeter = Find<AttemptGreeter>("Box");
  std::string outcomes, lastKey;
  greeter.livesLeft.AddListener(&greeter, [&] { outcomes += "on "; });
  greeter.noLivesLeft.AddListener(&greeter, [&] { outcomes += "lost"; });
  greeter.SetEnabled(true);
  LevelRun::ResetLives();
  for (int marks = 3; marks >= 0; --marks) {
    Find("Box").Restart();
    // The search includes the tally's own transform, hence one more than the marks: 4 at the first
    // greeting and 1 at the last.
    EXPECT_EQ(std::ssize(greeter.tally->gameObject().GetComponentsInChildren<Transform>()),
              marks + 1);
    EXPECT_NE(std::exchange(lastKey, box().key), box().key);
    greeter.StrikeOff();
    EXPECT_EQ(greeter.voice->isPlaying(), marks > 0) << "a strike is heard only when one is made";
    // Silences the strike so that the next round cannot take it for its own. In the last round
    // nothing is struck, and the voice must be silent.
    greeter.voice->Stop();
    greeter.Finish();
  }
  EXPECT_EQ(outcomes, "on on on lost") << "the last mark is played";
  EXPECT_EQ(run().lives, 0);
}

}  // namespace

}  // namespace hedgelight
