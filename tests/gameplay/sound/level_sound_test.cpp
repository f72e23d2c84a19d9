/*
 * Checks which sounds a running level plays: its music, the player's footsteps and a random sound
 * player. The level tests lay out a row of map characters, act through the keyboard or a
 * component, and then read the audio source's clip, time, mute and playing state. Sounds need
 * frames to start and end, so each change is followed by a run of game time before the result is
 * read.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/resources.h"
#include "gameplay/npc/patrol_npc.h"
#include "gameplay/sound/random_sound_player.h"
#include "support/input_helpers.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

using LevelSoundTest = LevelTest;

TEST_F(LevelSoundTest, TheMusicFollowsTheChaseAndIsMutedByAPause) {
  StartLevel("P#1..............2", R"(
"1": characters/goose
"12": {parent: Goose/Route})");
  const AudioSource& music = Find<AudioSource>("Level/Music");
  RunFor(2);
  EXPECT_EQ(music.clip->name(), "bank/level_bank_01");

  Find<PatrolNpc>("Goose/Body").SetAlerted(true);
  RunFor(1);
  EXPECT_EQ(music.clip->name(), "bank/alert_bank_01");
  // The music ran for two seconds before the alarm and one after it. A time near 1 rules out both
  // a clip that went on from the old position and one restarted on later frames.
  EXPECT_NEAR(music.time(), 1.0f, 0.1f) << "started from the top, and only once";

  for (const bool paused : {true, false}) {
    GameManager::SetPaused(paused);
    Step();
    EXPECT_EQ(music.mute, paused);
    // A pause silences the source without stopping it, so the music can go on from its place
    // afterwards.
    EXPECT_TRUE(music.isPlaying());
  }

  // SetAlerted(false) is not called: switching the goose off is enough to end the alarm.
  Find("Garden/Goose").SetActive(false);
  Step();
  EXPECT_EQ(music.clip->name(), "bank/level_bank_01") << "nobody is left to be alerted";
}

TEST_F(LevelSoundTest, EveryGroundHasAFootstepAndKicksUpItsOwnDirt) {
  const struct {
    char ground;
    std::string dirt;
  } cases[] = {{',', ""},    {':', "Dust"},  {'=', ""}, {'_', ""},
               {'M', "Mud"}, {'I', "Frost"}, {'~', ""}};
  for (const auto& c : cases) {
    StartLevel("P" + std::string(6, c.ground));
    // Puts the player on the ground under test, not on the start cell, before a key is pressed.
    PlacePlayer(Cell(2, 0));
    const AudioSource& feet = *Find("Player/Skin/Footsteps").GetComponent<AudioSource>();
    Press(KeyCode::D);
    EXPECT_TRUE(RunUntil([&] { return feet.isPlaying(); }, 0.5f)) << c.ground;
    Release(KeyCode::D);
    for (const Transform& dirt : feet.transform().children()) {
      // An empty name matches no child, so on such ground no dirt may play at all.
      EXPECT_EQ(dirt.GetComponent<ParticleSystem>()->isPlaying(), dirt.name() == c.dirt)
          << c.ground << dirt.name();
    }
  }
}

TEST_F(LevelSoundTest, ARandomSoundCutsOffTheLastOnlyWhenAskedTo) {
  const GameObject& speaker = Build(R"(
- components:
    AudioSource: {}
    RandomSoundPlayer: {soundSource: ., clips: [ui/tick]})");
  AudioSource& source = *speaker.GetComponent<AudioSource>();
  for (const bool stopFirst : {false, true}) {
    // The title is long and the tick short. After a second only the title can still be heard, so
    // silence means that Play stopped it.
    source.PlayOneShot(Resources::Load<AudioClip>("music/title"));
    speaker.GetComponent<RandomSoundPlayer>()->Play(stopFirst);
    EXPECT_TRUE(source.isPlaying());
    RunFor(1);
    EXPECT_EQ(source.isPlaying(), !stopFirst);
  }
}

}  // namespace
}  // namespace hedgelight
