/*
 * Checks that the music player remembers just one earlier tune, and that asking for an unknown
 * track does not disturb what is playing.
 */
#include "core/audio/music_player.h"

#include "core/core_components.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

class MusicPlayerTest : public EngineTest {
 protected:
  MusicPlayerTest() { options.registerComponents = RegisterCoreComponents; }
};

TEST_F(MusicPlayerTest, GoesBackOneStepOnly) {
  MusicPlayer& music = *Build("- system/music").GetComponent<MusicPlayer>();
  AudioSource& source = *music.audioSource;
  Step();
  music.PlayTrack(2);
  EXPECT_EQ(source.clip, music.tracks[2].clip);

  music.RestorePrevious();
  Step(1.0f);
  // There is nothing left to go back to. The time of 1.0 shows that the default clip was not even
  // started again.
  music.RestorePrevious();
  EXPECT_EQ(source.clip, music.defaultClip);
  EXPECT_FLOAT_EQ(source.time(), 1.0f);
}

TEST_F(MusicPlayerTest, AnUnknownTrackLeavesTheMusicPlaying) {
  MusicPlayer& music = *Build("- system/music").GetComponent<MusicPlayer>();
  music.PlayTrackByName("bank/level_bank_12");
  music.PlayTrackByName("bank/level_bank_13");
  // Twelve is one past the last index, 11, which the name ending in 12 selected above.
  EXPECT_ANY_THROW(music.PlayTrack(12));
  EXPECT_EQ(music.audioSource->clip, music.tracks[11].clip);
  EXPECT_TRUE(music.audioSource->isPlaying());
}

}  // namespace
}  // namespace hedgelight
