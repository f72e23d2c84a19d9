/*
 * Plays films through a VideoPlayer beside a RawImage and checks the picture, the timing, looping
 * and bad data. Time advances only through the steps, and ends counts the endReached signals of
 * the players that AddPlayer makes.
 */
#include "engine/video/video_player.h"

#include "engine/graphics/texture.h"
#include "engine/scene/asset_store.h"
#include "engine/widgets/raw_image.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

// The timing below assumes that each film in the assets lasts this long.
constexpr float kFilmSeconds = 6.0f;

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayer& AddPlayer(const std::string& fields) {
    // The caller's fields are pasted inside the braces of a YAML mapping, so they must be
    // comma-separated entries.
    GameObject& object = Build("- {name: Screen, components: {RawImage: {}, VideoPlayer: " +
                               ("{target: ., playOnEnable: true, " + fields) + "}}}");
    VideoPlayer& player = *object.GetComponent<VideoPlayer>();
    player.endReached.Subscribe(&player, [this] { ++ends; });
    return player;
  }

  int ends = 0;
};

TEST_F(VideoPlayerTest, ShowsTheFilmUprightAndInColour) {
  AddPlayer("clip: clip_3");
  Step(1.0f);
  const Texture& picture = *Find<RawImage>("Screen").texture;
  ASSERT_EQ(picture.width(), 480);
  ASSERT_EQ(picture.height(), 270);
  // The bright spot lies near the top right, so a flipped picture fails here, and swapped red and
  // blue would fail at the sunset.
  const Pixel moon = picture.At(402, 36);
  EXPECT_GT(std::min({moon.r, moon.g, moon.b}), 210);
  const Pixel sunset = picture.At(20, 110);
  EXPECT_GT(sunset.r, sunset.b + 30);
}

TEST_F(VideoPlayerTest, EveryFilmReachesItsEndOnceAndOnTimeWhileTheGameIsPaused) {
  Time::SetTimeScale(0);
  const std::vector<std::string> films = AssetStore::Get().List(VideoClip::kAsset);
  ASSERT_FALSE(films.empty());
  for (const std::string& film : films) {
    SCOPED_TRACE(film);
    // Cleared for each film, since the players of earlier films share the counter.
    ends = 0;
    VideoPlayer& player = AddPlayer("clip: " + film);
    Step(kFilmSeconds - 0.02f);
    EXPECT_EQ(ends, 0);
    StepFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());
  }
}

TEST_F(VideoPlayerTest, LoopsUntilAListenerHidesItAndStartsOverWhenShown) {
  VideoPlayer& player = AddPlayer("clip: clip_1, loop: true");
  const Pixel opening = player.texture()->At(402, 36);
  Step(kFilmSeconds + 0.1f);
  EXPECT_TRUE(player.isPlaying());

  player.endReached.Subscribe(&player, [&] { player.gameObject().SetActive(false); });
  // The film has run for 6.1 s, so its second end falls at 12 s, within these seven one-second
  // frames; the hidden player then stays stopped.
  StepFrames(7, 1.0f);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(player.isPlaying());

  player.gameObject().SetActive(true);
  Step(1.0f);
  EXPECT_NE(player.texture()->At(402, 36), opening);
  player.gameObject().Restart();
  // The first picture is back without a step in between.
  EXPECT_EQ(player.texture()->At(402, 36), opening);
}

TEST_F(VideoPlayerTest, AnUndecodableFilmIsANamedLoadErrorAndADamagedOneStillEnds) {
  std::string film = Resources::Load<VideoClip>("clip_1")->file;
  // Empty, not a film at all, and cut off after 900 bytes: the same message is due each time.
  for (const std::string& content : {std::string(), std::string(500, 'x'), film.substr(0, 900)}) {
    WriteAsset("video/broken.ogv", content);
    EXPECT_FALSE(Resources::Load<VideoClip>("broken"));
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{
                                "video/broken.ogv: can't be decoded: expected an Ogg Theora film"});
  }

  // Damage in the middle and a missing tail still leave a film that loads.
  film.replace(film.size() / 2, 100, 100, 'x');
  WriteAsset("video/damaged.ogv", film.substr(0, film.size() - 1000));
  AddPlayer("clip: damaged");
  Step(kFilmSeconds);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace hedgelight
