/*
 * Checks AudioSource by the time and state it reports without a device, and by the sound that
 * reaches the mix. MixTest starts a capture and measures one tone at full volume; later levels are
 * a share of that. Record steps the game and takes a frame's samples each time, and Listen turns a
 * recording into level, pitch and largest jump. The tones are written before the engine's own
 * SetUp, so sources can name them as clips. The last test decodes the sounds in the asset store.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_decoder.h"
#include "engine/scene/asset_store.h"
#include "support/engine_test.h"
#include "support/tone_file.h"

namespace hedgelight {
namespace {

constexpr int kRate = 48000;
constexpr float kToneHertz = 400.0f;

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    WriteAsset("audio/short.ogg", ToneFile(kToneHertz, 1.0f));
    WriteAsset("audio/long.ogg", ToneFile(kToneHertz, 5.0f));
    EngineTest::SetUp();
  }

  AudioSource& AddSource(const std::string& fields) {
    GameObject& object = Build("- {name: Speaker, components: {AudioSource: {" + fields + "}}}");
    return *object.GetComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADeviceEvenWhileTheGameIsPaused) {
  AudioSource& source = AddSource("clip: short, playOnEnable: true, pitch: 2");
  Time::SetTimeScale(0);
  Step(0.2f);
  // Pitch 2 doubles the pace and a time scale of 0 doesn't hold it, so 0.2 seconds move the clip
  // by 0.4.
  EXPECT_FLOAT_EQ(source.time(), 0.4f);

  source.Pause();
  Step(5.0f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.4f);

  source.UnPause();
  source.loop = true;
  Step(0.4f);
  // 0.4 + 2 * 0.4 = 1.2, wrapped round the one-second clip.
  EXPECT_NEAR(source.time(), 0.2f, 1e-5f);

  source.loop = false;
  Step(0.5f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, HidingStopsItAndShowingStartsItOver) {
  AudioSource& source = AddSource("clip: short, playOnEnable: true");
  Step(0.5f);
  source.gameObject().SetActive(false);
  // Neither call may start anything on a hidden object.
  source.Play();
  source.PlayOneShot(source.clip);
  EXPECT_FALSE(source.isPlaying());

  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);

  source.clip = Resources::Load<AudioClip>("long");
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingButNeverLoop) {
  AudioSource& source = AddSource("loop: true");
  // The source's loop flag doesn't reach one-shots, so nothing is left once the clip's single
  // second is over.
  for (int i = 0; i < 20; ++i) source.PlayOneShot(Resources::Load<AudioClip>("short"));
  Step(0.9f);
  EXPECT_TRUE(source.isPlaying());
  Step(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AnUndecodableClipIsANamedLoadError) {
  const std::string music = *Resources::Load<AudioClip>("music/title")->file();
  // Empty, no sound at all, and a real file cut short. The same name is rewritten each time, so an
  // earlier failure must not be remembered: each content has to give its own error.
  for (const std::string& content : {std::string(), std::string(500, 'x'), music.substr(0, 2000)}) {
    WriteAsset("audio/broken.ogg", content);
    EXPECT_FALSE(Resources::Load<AudioClip>("broken"));
    const std::vector<std::string> errors = TakeFaults();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("audio/broken.ogg: can't be decoded")) << errors[0];
  }
}

/// Listens to the mix, a frame's worth after each step.
class MixTest : public AudioSourceTest {
 protected:
  struct Heard {
    float level;  ///< 1 for one tone at full volume.
    float hertz;
    float largestStep;  ///< Between neighbouring samples.
  };

  void SetUp() override {
    AudioSourceTest::SetUp();
    AudioSystem::Get().StartCapture(kRate);
    AudioSource& reference = AddSource("clip: short, playOnEnable: true");
    // fullLevel_ is still 1 here, so this gives the raw level that later ones are divided by.
    fullLevel_ = Listen().level;
    ASSERT_GT(fullLevel_, 0.2f);
    reference.Stop();
  }

  std::vector<float> Record(float seconds) {
    // 800 samples, a sixtieth of a second. The length is rounded to whole frames, so 0.05 seconds
    // become 3 of them.
    constexpr std::size_t kFrameSamples = kRate / 60;
    std::vector<float> samples(kFrameSamples * std::lround(seconds * 60));
    for (std::size_t at = 0; at < samples.size(); at += kFrameSamples) {
      Step();
      AudioSystem::Get().Capture(std::span(samples).subspan(at, kFrameSamples));
    }
    return samples;
  }

  Heard Listen(float seconds = 0.25f) {
    Record(0.05f);  // Changes of gain take a moment.
    const std::vector<float> samples = Record(seconds);
    double energy = 0.0;
    Heard heard{};
    for (std::size_t i = 1; i < samples.size(); ++i) {
      energy += samples[i] * samples[i];
      // Counts upward crossings of zero, each worth 1 / seconds: over 0.25 seconds, 100 crossings
      // make 400 hertz. One more or fewer shifts that by 4, within the tolerance of 5 used below.
      if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 1 / seconds;
      heard.largestStep = std::max(heard.largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    heard.level = static_cast<float>(std::sqrt(energy / samples.size())) / fullLevel_;
    return heard;
  }

 private:
  float fullLevel_ = 1.0f;
};

TEST_F(MixTest, VolumeMuteGroupAndDistanceScaleTheSamples) {
  AudioMixer::SetFloat(AudioMixer::kMusicVolume, -20.0f);
  Build("- {name: Ear, position: [6, 50, 8], components: {AudioListener: {}}}");
  // Music stands at -20 decibels, a factor of 0.1, so 0.5 becomes 0.05. The listener is 10 units
  // away along the ground; its height doesn't count, or range 40 would be silent. The levels fit
  // full volume up to a quarter of the range and a straight fall to its end: (16 - 10) / (16 - 4)
  // = 0.5.
  const struct {
    const char* fields;
    float level;
  } cases[] = {{"volume: 0.5", 0.5f}, {"volume: 3", 1.0f},
               {"mute: true", 0.0f},  {"group: Music, volume: 0.5", 0.05f},
               {"range: 40", 1.0f},   {"range: 16", 0.5f},
               {"range: 10", 0.0f}};
  for (const auto& c : cases) {
    AudioSource& source = AddSource(std::string("clip: short, playOnEnable: true, ") + c.fields);
    EXPECT_NEAR(Listen().level, c.level, 0.01f) << c.fields;
    EXPECT_TRUE(source.isPlaying()) << c.fields;
    Destroy(source.gameObject());
  }
}

TEST_F(MixTest, ChangesReachWhatIsAlreadyPlaying) {
  for (const std::string clip : {"short", "long"}) {
    SCOPED_TRACE(clip);
    // The pass before left this at minus infinity, which is silence.
    AudioMixer::SetFloat(AudioMixer::kEffectsVolume, 0.0f);
    AudioSource& source = AddSource("playOnEnable: true, loop: true, clip: " + clip);
    EXPECT_NEAR(Listen().hertz, kToneHertz, 5.0f);
    source.pitch = 2.0f;
    EXPECT_NEAR(Listen().hertz, 2 * kToneHertz, 5.0f);
    source.Pause();
    EXPECT_EQ(Listen().level, 0.0f);
    source.UnPause();
    EXPECT_NEAR(Listen().level, 1.0f, 0.02f);
    AudioMixer::SetFloat(AudioMixer::kEffectsVolume, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Listen().level, 0.0f);
    source.Stop();
  }
}

TEST_F(MixTest, LoopsAreSeamlessAndEndWhenTheSourceSaysSo) {
  for (const std::string clip : {"short", "long"}) {
    SCOPED_TRACE(clip);
    AudioSource& source = AddSource("playOnEnable: true, loop: true, clip: " + clip);
    // Passes the end of the short clip 11 times and of the long one twice. Both hold a whole
    // number of the tone's waves, so the join itself gives no reason for a jump.
    const Heard heard = Listen(11.5f);
    EXPECT_NEAR(heard.level, 1.0f, 0.005f);
    EXPECT_LT(heard.largestStep, 0.03f);

    source.loop = false;
    // Leaves 0.35 seconds: Listen uses 0.05 + 0.25 of them and the last Record the rest. The short
    // clip stands near 0.55 here, so the length stays positive, as Record needs for its buffer
    // size.
    Record(source.clip->length() - source.time() - 0.35f);
    EXPECT_NEAR(Listen().level, 1.0f, 0.02f);
    Record(0.05f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Listen().level, 0.0f);
  }
}

TEST_F(MixTest, OneShotsAddUpAndStopWithTheirSource) {
  AudioSource& source = AddSource("clip: short, playOnEnable: true, volume: 0.25");
  source.PlayOneShot(source.clip);
  source.PlayOneShot(source.clip);
  // The three tones start before the same step and so run in phase, which lets their levels add
  // up.
  EXPECT_NEAR(Listen().level, 0.75f, 0.01f);
  source.Stop();
  EXPECT_EQ(Listen().level, 0.0f);
}

TEST_F(MixTest, UnmutedMusicComesBackWhereItHasGotTo) {
  AudioSource& source = AddSource("clip: jingles/win, playOnEnable: true");
  Record(1.0f);
  const Heard unbroken = Listen();
  source.Play();
  source.mute = true;
  // Muted for as long as it was heard before, so both recordings cover the same stretch if the
  // clip ran on in silence.
  Record(1.0f);
  source.mute = false;
  EXPECT_NEAR(Listen().hertz, unbroken.hertz, 5.0f);

  source.clip = Resources::Load<AudioClip>("music/title");
  source.Play();
  Record(6.0f);
  const Heard streamed = Listen();
  source.Play();
  source.mute = true;
  Record(6.0f);
  source.mute = false;
  EXPECT_NEAR(Listen().level, streamed.level, 0.002f);
}

TEST_F(MixTest, AStreamRecoversFromAStall) {
  AddSource("clip: long, playOnEnable: true, loop: true");
  Step();
  std::vector<float> stall(4 * kRate);
  // Takes 4 seconds of sound with no step between, so nothing done once a frame can feed the
  // stream meanwhile.
  AudioSystem::Get().Capture(stall);
  EXPECT_NEAR(Listen().level, 1.0f, 0.02f);
}

TEST_F(MixTest, ChannelsComeBackAfterACrowd) {
  std::vector<AudioSource*> crowd;
  for (int i = 0; i < 100; ++i) crowd.push_back(&AddSource("clip: short, playOnEnable: true"));
  Record(0.1f);
  for (AudioSource* source : crowd) source->Stop();
  // The stopped sources have to give back what they held for this one to be heard.
  crowd.back()->Play();
  EXPECT_NEAR(Listen().hertz, kToneHertz, 5.0f);
}

using GameSoundsTest = EngineTest;

TEST_F(GameSoundsTest, AllDecodeWholeAndAreNeitherSilentNorClipped) {
  const std::vector<std::string> names = AssetStore::Get().List(AudioClip::kAsset);
  // With no names the loop would pass without checking anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SoundDecoder decoder(*Resources::Load<AudioClip>(name)->file());
    std::vector<float> samples(static_cast<std::size_t>(decoder.frameCount()));
    EXPECT_EQ(decoder.Read(samples), samples.size()) << name;
    const float peak = *std::max_element(samples.begin(), samples.end());
    EXPECT_TRUE(peak > 0.05f && peak < 1.0f) << name << " peaks at " << peak;
  }
}

}  // namespace
}  // namespace hedgelight
