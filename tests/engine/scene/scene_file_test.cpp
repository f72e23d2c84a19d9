/*
 * Feeds small YAML scenes and prefabs through the loader and checks what comes out: overrides,
 * grids, error texts, background loading and shared assets. Prefab files are written before the
 * scene that names them is built. Failed loads are read back as faults, successful ones through
 * Find, positions and the diary.
 */
#include "engine/scene/probe.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/text_asset.h"

namespace hedgelight {
namespace {

using SceneFileTest = ProbeTest;

TEST_F(SceneFileTest, APlacedPrefabTakesOverridesAndExposedSettings) {
  WriteAsset("prefabs/lamp.yaml", R"(
exposes: {glow: Bulb/Probe.number, lit: Probe.fired}
components: {Probe: {number: 1, fired: {target: ^/Bulb, call: Probe.Ping}}}
children: [{name: Bulb, components: {Probe: {}}}]
)");
  // Values under "with" reach the paths that the prefab exposes: glow sets Bulb's number, and the
  // plus in lit+ adds a listener instead of replacing the prefab's own.
  Build(R"(
- prefab: lamp
  name: Porch
  overrides: {Bulb: {position: [0, 2, 0]}}
  with: {glow: 7, lit+: {target: ., call: Probe.Ping}}
- lamp
)");
  EXPECT_EQ(Find<Probe>("Porch").number, 1);
  EXPECT_EQ(Find<Probe>("Porch/Bulb").number, 7);
  EXPECT_EQ(Find("Porch/Bulb").transform().position().y, 2);
  // The plain lamp keeps the prefab's values, so the settings of one copy don't leak into the
  // next.
  EXPECT_EQ(Find<Probe>("lamp/Bulb").number, 0);
  Diary();
  Find<Probe>("Porch").Fire();
  EXPECT_EQ(Diary(), "Bulb.Ping Porch.Ping ");
}

TEST_F(SceneFileTest, APrefabsTemplateSleepsUntilItIsCopied) {
  // The prefab refers to itself by name, which must not count as containing itself.
  WriteAsset("prefabs/seed.yaml", "components: {Probe: {other: prefab:seed}}");
  Build("- {name: A, components: {Probe: {other: prefab:seed}}}");
  EXPECT_EQ(Diary(), "A.Awake A.Enable ");
  Instantiate(*Find<Probe>("A").other);
  EXPECT_EQ(Diary(), "seed.Awake seed.Enable ");
}

TEST_F(SceneFileTest, AGridPlacesJoinsMovesAndHandsOver) {
  Build(R"(
- {name: Hero, position: [0, 1, 0]}
- {name: Route}
- position: [10, 0, 10]
  grid:
    cell: 2
    legend:
      ".P12": {name: Floor, stretch: true}
      "P": {move: /Hero}
      "1": {name: First, parent: /Route}
      "2": {name: Second, parent: /Route}
    map: |
      2..
      .P1
)");
  // Columns lie 2 apart from x 10 and the lowest row is at z 10, so 3 by 2 cells centre on (12, 0,
  // 11). Stretch counts cells, giving a scale of 3 by 2, not 6 by 4.
  EXPECT_EQ(Find("Floor").transform().position(), (Vector3{12, 0, 11}));
  EXPECT_EQ(Find("Floor").transform().localScale(), (Vector3{3, 1, 2}));
  // The move takes the cell's x and z but keeps Hero's own height of 1.
  EXPECT_EQ(Find("Hero").transform().position(), (Vector3{12, 1, 10}));
  EXPECT_EQ(Find("Route").transform().GetChild(1).position(), (Vector3{10, 0, 12}));
}

TEST_F(SceneFileTest, AMapAddsToItsPrefabsLegend) {
  WriteAsset("prefabs/lawn.yaml",
             "grid: {cell: 2, under: {name: Floor, stretch: true}, legend: {.: ~}}");
  // The dot, which places nothing, comes from the prefab's legend and "ab" from the scene; Floor
  // lies under the whole row.
  const Transform& lawn = Build("- {prefab: lawn, grid: {legend: {ab: {}}, map: b.a}}").transform();
  ASSERT_EQ(lawn.childCount(), 3);
  EXPECT_EQ(lawn.GetChild(0).localScale(), (Vector3{3, 1, 1}));
  // Objects follow the legend's order, so a comes first although it stands in the last column, at
  // x 4.
  EXPECT_EQ(lawn.GetChild(1).position(), (Vector3{4, 0, 0})) << "a comes before b";
}

TEST_F(SceneFileTest, AMistakeIsNamedWithItsLineAndLeavesTheRunningScene) {
  WriteAsset("prefabs/nest.yaml", "name: Nest\nchildren: [nest]");
  const Ref<Probe> running = AddProbe("Running");
  const struct {
    const char* entry;
    const char* error;
  } cases[] = {
      {"components: {Prob: {}}", "bad.yaml:3: Pike: there is no component \"Prob\""},
      {"components: {Probe: {numbr: 1}}", "bad.yaml:3: Pike: Probe has no field \"numbr\""},
      {"components: {Probe: {number: x}}", "bad.yaml:3: Pike: expected a number for \"number\""},
      {"components: {Probe: {other: Fin}}", "bad.yaml:3: Pike: there is no object at \"Fin\""},
      {"components: {Probe: {fired: Probe.Pong}}", "bad.yaml:3: Pike: Probe has no hook \"Pong\""},
      {"components: {Probe: {fired: Probe.Add}}", "bad.yaml:3: Pike: Probe.Add needs an argument"},
      {"components: {NeedyProbe: {}}", "bad.yaml:3: Pike: NeedyProbe needs its \"anchor\""},
      {"components: {SpriteRenderer: {sprite: none}}", "there is no asset sprites/none.svg"},
      {"position: [1, 2]", "bad.yaml:3: Pike: expected a list of 3 numbers"},
      {"postion: [1, 2, 3]", "bad.yaml:3: unknown entry \"postion\""},
      {"prefab: nest", "prefabs/nest.yaml:2: Nest/: the prefab \"nest\" contains itself"},
      {"grid: {cell: 1, legend: {}, map: x}", "the legend has no \"x\""},
      {"children: &loop [{children: *loop}]", "nested too deeply"},
      {"children: [", "scenes/bad.yaml:"}};
  for (const auto& c : cases) {
    // The entry lands on the third line of the file, hence the 3 in the messages. One mistake must
    // give exactly one fault.
    EXPECT_FALSE(LoadScene("bad", std::string("objects:\n  - name: Pike\n    ") + c.entry));
    const std::vector<std::string> errors = TakeFaults();
    ASSERT_EQ(errors.size(), 1u) << c.entry;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_TRUE(running);
  }
}

TEST_F(SceneFileTest, AnAsynchronousLoadCanBeHeldBackAtNineTenths) {
  WriteAsset("scenes/next.yaml", "objects: [{name: New, components: {Probe: {}}}]");
  const auto load = SceneManager::LoadSceneAsync("next");
  load->allowSceneActivation = false;
  StepFrames(10);
  // Loading waits at 0.9 and New hasn't woken; allowing the activation finishes the job in one
  // frame.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(Diary(), "");
  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(SceneManager::activeSceneName(), "next");
}

TEST_F(SceneFileTest, ResourcesAreSharedAndNoNameLeavesTheAssets) {
  WriteAsset("tables/notes.json", "{}");
  WriteAsset("../outside.json", "{}");
  const auto request = Resources::LoadAsync<TextAsset>("tables/notes");
  EXPECT_FALSE(request->isDone);
  Step();
  EXPECT_EQ(request->asset->text, "{}");
  EXPECT_EQ(request->asset, Resources::Load<TextAsset>("tables/notes"));
  // The file was written above, so the empty result is due to a name that leads out of the assets,
  // not to a missing file.
  EXPECT_FALSE(Resources::Load<TextAsset>("../outside"));
}

}  // namespace

}  // namespace hedgelight
