/*
 * Plays clips written as YAML on a Puppet, whose fields take the animated values and whose notes
 * record the events, and compares both after chosen steps. Curves name their target as component
 * and field, with a child's path in front where needed. Some tests let Animation play a single
 * clip, another lets Animator choose among several by its parameters. The last ones evaluate a
 * MinMaxCurve directly and check that clips which don't match their object fail the scene load
 * with a located message.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/min_max_curve.h"
#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/scene/type_registry.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

struct Puppet : Component {
  // Lies outside the values the clips give, so a curve that was not applied shows.
  float level = -1;
  Color tint;
  std::string word;
  MinMaxCurve sway;
  std::string notes;

  void Note(std::string_view text) { notes += text; }

  static void Describe(TypeInfo<Puppet>& type) {
    type.Field("level", &Puppet::level)
        .Field("tint", &Puppet::tint)
        .Field("word", &Puppet::word)
        .Field("sway", &Puppet::sway)
        .Hook("Note", &Puppet::Note);
  }
};

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    // googletest constructs the fixture before it calls SetUp, so this is in place before any
    // set-up code runs.
    options.registerComponents = [](TypeRegistry& types) { types.Add<Puppet>(); };
  }

  /// A puppet whose object also has the component written in `player`.
  Puppet& BuildPuppet(std::string_view player) {
    return *Build(Format("- {{components: {{Puppet: {{}}, {}}}}}", player)).GetComponent<Puppet>();
  }
};

TEST_F(AnimationTest, CurvesGlideOrStepOnTheObjectAndItsChildren) {
  WriteAsset("clips/wave.yaml", R"(
curves:
  Transform.position: {0: [0, 0, 0], 1: [4, 0, 8]}
  Arm/Puppet.tint: {0: "#000000", 1: "#ff0000"}
  Arm/Puppet.word: {0: one, 0.5: two}
  Arm/GameObject.active: {0: false, 0.5: true}
)");
  WriteAsset("prefabs/stand.yaml",
             "children: [{name: Body, components: {Animation: {}}, children: [{name: Arm, "
             "components: {Puppet: {}}}]}]");
  Build("- {prefab: stand, with: {Body/Animation.clip: wave}}");
  const Puppet& arm = Find<Puppet>("Arm");
  EXPECT_FALSE(arm.gameObject().activeSelf()) << "the first frame shows at once";

  Step(0.25f);
  // A quarter of the way to (4, 0, 8). Texts and flags have nothing in between, so they hold the
  // earlier key until the next one is reached at 0.5.
  EXPECT_EQ(Find("Body").transform().position(), (Vector3{1, 0, 2}));
  EXPECT_FLOAT_EQ(arm.tint.r, 0.25f);
  EXPECT_EQ(arm.word, "one");
  Step(0.25f);
  EXPECT_EQ(arm.word, "two");
  EXPECT_TRUE(arm.gameObject().activeSelf());
}

TEST_F(AnimationTest, WrapsAndEasesShapeTheValue) {
  // The curve runs from 0 to 8 in a second. Loop at 5.25 seconds stands at 0.25, so 2; PingPong at
  // 1.25 is on its way back at 0.75, so 6. Smooth at t = 0.25 gives 3t² - 2t³ = 0.15625, times 8
  // is 1.25. In squares t = 0.5 and gives 2; Out mirrors it and gives 6.
  const struct {
    const char *wrap, *ease;
    float seconds, level;
    bool playing;
  } cases[] = {{"Once", "Linear", 1.25f, 8, false},    {"Loop", "Linear", 5.25f, 2, true},
               {"PingPong", "Linear", 1.25f, 6, true}, {"Once", "Smooth", 0.25f, 1.25f, true},
               {"Once", "In", 0.5f, 2, true},          {"Once", "Out", 0.5f, 6, true},
               {"Once", "Step", 0.9f, 0, true}};
  for (const auto& c : cases) {
    const Puppet& puppet = BuildPuppet(Format(
        "Animation: {{clip: {{wrap: {}, curves: {{Puppet.level: {{0: 0, 1: 8, ease: {}}}}}}}}}",
        c.wrap, c.ease));
    Step(c.seconds);
    EXPECT_NEAR(puppet.level, c.level, 1e-4f) << c.wrap << " " << c.ease;
    EXPECT_EQ(puppet.GetComponent<Animation>()->isPlaying(), c.playing) << c.wrap << " " << c.ease;
  }
}

TEST_F(AnimationTest, SpeedAndTimeCanBeSetAndShowingStartsOver) {
  Puppet& puppet = BuildPuppet("Animation: {clip: {curves: {Puppet.level: {0: 0, 8: 8}}}}");
  AnimationState& state = puppet.GetComponent<Animation>()->states().front();
  state.time = 2;
  state.speed = 8;
  Step(0.25f);
  EXPECT_FLOAT_EQ(puppet.level, 4);

  puppet.gameObject().Restart();
  EXPECT_EQ(puppet.level, 0);
  state.speed = Mathf::Infinity;
  // Infinity times a frame of zero seconds is not a number, yet the clip has to land on its last
  // key.
  Step(0);
  EXPECT_EQ(puppet.level, 8);
}

TEST_F(AnimationTest, EventsFireOnceEachTimeRoundAndInOrderOfTime) {
  // The clip lists its events out of order. In 2.25 seconds a Loop passes 0 three times and 0.5
  // and 1 twice, in small frames or large. The dot comes from onFinished, which only Once reaches.
  // PingPong fires nothing on its way back between seconds 1 and 2, then starts its next round
  // with a.
  const struct {
    const char* wrap;
    float frame;
    const char* notes;
  } cases[] = {{"Once", 0.125f, "abc."},
               {"Once", 2.25f, "abc."},
               {"Loop", 0.125f, "abcabca"},
               {"Loop", 0.75f, "abcabca"},
               {"PingPong", 0.125f, "abca"}};
  for (const auto& c : cases) {
    const Puppet& puppet = BuildPuppet(Format(R"(Animation: {{
        onFinished: [{{target: ., call: Puppet.Note, with: .}}],
        clip: {{wrap: {}, events: [{{time: 0.5, call: Puppet.Note, with: b}},
                                  {{time: 0, call: Puppet.Note, with: a}},
                                  {{time: 1, call: Puppet.Note, with: c}}]}}}})",
                                              c.wrap));
    StepFrames(Mathf::RoundToInt(2.25f / c.frame), c.frame);
    EXPECT_EQ(puppet.notes, c.notes) << c.wrap << " in frames of " << c.frame;
  }
}

TEST_F(AnimationTest, AClipMayHideItsOwnObjectOrPlayItselfAgain) {
  const Puppet& fleeting =
      BuildPuppet("Animation: {clip: {curves: {GameObject.active: {0: true, 1: false}}}}");
  const Puppet& endless =
      BuildPuppet("Animation: {clip: {events: [{time: 1, call: Animation.Play}]}}");
  // One step goes past both ends, so the object is hidden, and the other clip started again, from
  // within the animation's own update.
  Step(1.5f);
  EXPECT_FALSE(fleeting.gameObject().activeSelf());
  EXPECT_TRUE(endless.GetComponent<Animation>()->isPlaying());
  fleeting.gameObject().SetActive(true);
  Step(0.5f);
  EXPECT_TRUE(fleeting.gameObject().activeSelf());
}

TEST_F(AnimationTest, AnAnimatorPicksClipsByParameterEvenWhilePaused) {
  // The first state in the list whose condition holds wins. The tens in the level tell which clip
  // plays, the rest how far it has got.
  const Puppet& puppet = BuildPuppet(R"(Animator: {unscaledTime: true, states: [
      {when: jolt, clip: {curves: {Puppet.level: {0: 40, 1: 41}}}},
      {when: gear, equals: 2, clip: {curves: {Puppet.level: {0: 30, 1: 31}}}},
      {when: pace, above: 0.5, clip: {curves: {Puppet.level: {0: 20, 1: 21}}}},
      {when: open, clip: {curves: {Puppet.level: {0: 10, 1: 11}}}},
      {clip: {curves: {Puppet.level: {0: 0, 1: 1}}}}]})");
  Animator& animator = *puppet.GetComponent<Animator>();
  Time::SetTimeScale(0);
  const auto halfASecondOn = [&] {
    Step(0.5f);
    return puppet.level;
  };

  EXPECT_EQ(halfASecondOn(), 1) << "the clip it is enabled in is already over";
  animator.SetBool("open", true);
  // Neither of these matches yet: 0.5 is not above 0.5, and 1 is not 2.
  animator.SetFloat("pace", 0.5f);
  animator.SetInteger("gear", 1);
  EXPECT_EQ(halfASecondOn(), 10.5f);
  animator.SetFloat("pace", 0.6f);
  EXPECT_EQ(halfASecondOn(), 20.5f);
  animator.SetTrigger("jolt");
  animator.SetInteger("gear", 2);
  EXPECT_EQ(halfASecondOn(), 40.5f);
  // The trigger's clip plays to its end although gear matches by now; after that the trigger is
  // used up and gear gets its turn.
  EXPECT_EQ(halfASecondOn(), 41);
  EXPECT_EQ(halfASecondOn(), 30.5f);
}

TEST_F(AnimationTest, AMinMaxCurveBlendsItsPair) {
  Build(
      "- {name: Reed, components: {Puppet: {sway: {min: 1, max: {0: 0, 1: 4}, multiplier: 2, wrap: "
      "Loop}}}}");
  const MinMaxCurve& sway = Find<Puppet>("Reed").sway;
  // The second argument blends from min to max: 0 gives 1 * 2. With 1, the time wraps from 1.5 to
  // 0.5, where the curve is 2, and the multiplier makes it 4.
  EXPECT_FLOAT_EQ(sway.Evaluate(1.5f, 0), 2);
  EXPECT_FLOAT_EQ(sway.Evaluate(1.5f, 1), 4);
}

TEST_F(AnimationTest, AClipThatDoesNotFitIsALoadError) {
  const struct {
    const char *clip, *problem;
  } cases[] = {{"{curves: {Puppet.levle: {0: 1}}}", "Puppet has no field \"levle\""},
               {"{curves: {Leg/Puppet.level: {0: 1}}}", "finds no Puppet at \"Leg\""},
               {"{curves: {Puppet.level: {1: 1, 0.5: 2}}}", "times that rise"},
               {"{curves: {Puppet.level: {}}}", "keys such as"},
               {"{events: [{time: 0, call: Puppet.Note}]}", "with"}};
  for (const auto& c : cases) {
    WriteAsset("scenes/stage.yaml",
               Format("objects:\n- components: {{Puppet: {{}}, Animation: {{clip: {}}}}}", c.clip));
    EXPECT_FALSE(engine->LoadSceneNow("stage"));
    // Without any fault, at() throws and so fails the test. The component stands on the second
    // line of the scene, hence the :2 below.
    const std::string fault = TakeFaults().at(0);
    EXPECT_NE(fault.find("scenes/stage.yaml:2"), std::string::npos) << fault;
    EXPECT_NE(fault.find(c.problem), std::string::npos) << fault;
  }
}

}  // namespace
}  // namespace hedgelight
