/*
 * Draws small scenes and reads single pixels back to check cameras, meshes, lights and gizmos.
 * DrawingTest supplies the camera Eye and the sprites; Draw steps the game and takes a picture,
 * and At reads it by distance from the centre. At reckons 40 pixels to a unit, which fits the flat
 * camera of size 9, so under perspective it only picks spots on the screen.
 */
#include "engine/graphics/camera.h"

#include "drawing_test.h"
#include "engine/graphics/gizmos.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
  Camera& camera = *Camera::main();
  camera.transform().SetPosition({10, 20, 30});
  camera.transform().SetEulerAngles({90, 0, 0});
  camera.fieldOfView = 90;
  // Turned 90 degrees about x, the camera looks straight down, and the third screen value is the
  // distance along its view, 20 at y = 0. Flat, 2 units to the right are 80 pixels from 640. In
  // perspective, half the height spans 20 units at that distance, so a unit is 360 / 20 = 18
  // pixels and 640 + 36 = 676.
  const struct {
    bool orthographic;
    Vector3 world, screen;
  } cases[] = {{true, {12, 0, 29}, {720, 320, 20}},
               {true, {12, 15, 29}, {720, 320, 5}},
               {false, {12, 0, 29}, {676, 342, 20}},
               {false, {12, 15, 29}, {784, 288, 5}}};
  for (const auto& c : cases) {
    camera.orthographic = c.orthographic;
    EXPECT_LT(Vector3::Distance(camera.WorldToScreenPoint(c.world), c.screen), 0.01f);
    EXPECT_LT(Vector3::Distance(camera.ScreenToWorldPoint(c.screen), c.world), 0.001f);
  }
}

TEST_F(CameraTest, EachCameraDrawsItsOwnLayersAfterItsOwnPreRender) {
  Build(R"(
- {name: Near, layer: IgnoreRaycast, components: {SpriteRenderer: {sprite: white}}}
- {name: Far, scale: 2, components: {SpriteRenderer: {sprite: white, color: "#f00", sortingOrder: 9}}}
- name: Overlay
  position: [100, 0, -10]
  components: {Camera: {depth: 1, orthographicSize: 9, cullingMask: [IgnoreRaycast]}})");
  Camera::main()->backgroundColor = Color::blue;
  int calls = 0;
  Camera::onPreRender().Subscribe(&Find("Near"), [&](Camera& camera) {
    ++calls;
    // Follows whichever camera is about to draw, so Overlay finds it at its own centre, 100 units
    // away.
    Find("Near").transform().SetPosition({camera.transform().position().x, 0, 0});
  });
  Step();
  EXPECT_EQ(calls, 2) << "also when nothing is drawn";

  Draw();
  // Overlay draws later by its depth, so its white covers Far in spite of sorting order 9, while
  // Eye's picture stays around it.
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(1.5f, 0), kRed);
  EXPECT_EQ(At(3, 0), kBlue);

  Find("Eye").SetActive(false);
  EXPECT_EQ(Camera::main()->name(), "Overlay");
  Find("Far").transform().SetPosition({100, 0, 0});
  Draw();
  // Far now lies in Overlay's view, but its layer isn't in the mask.
  EXPECT_EQ(At(1.5f, 0), kBlack);
}

using MeshTest = DrawingTest;

TEST_F(MeshTest, EveryShapeShowsItsOutsideAndIsLitFromAbove) {
  Camera::main()->orthographic = false;
  Build(
      "- {name: Solid, rotation: [-40, 0, 0], scale: 4, components: {MeshFilter: {}, MeshRenderer: "
      "{}}}");
  using enum MeshShape;
  for (const MeshShape shape : {Cube, Sphere, Cylinder, Cone}) {
    Find<MeshFilter>("Solid").shape = shape;
    // Tilts the top towards the camera, so the upper spot lies on it and the lower one on a side
    // that faces downwards. The cone leans the other way to show its base.
    Find("Solid").transform().SetEulerAngles({shape == Cone ? 40.0f : -40.0f, 0, 0});
    Draw();
    SCOPED_TRACE(static_cast<int>(shape));
    EXPECT_GT(At(0, 1.5f).r, 200);
    EXPECT_GT(At(0, -2).r, 60);
    EXPECT_LT(At(0, -2).r, At(0, 1.5f).r);
    EXPECT_EQ(At(7, 0), kBlack);
  }
}

TEST_F(MeshTest, ATextureOffsetWrapsAndMovesOnlyItsOwnRenderer) {
  WriteAsset("materials/flag.yaml", "{texture: flag, shaded: false}");
  for (const std::string shape : {"Quad", "Cube"}) {
    const auto place = [&](float x) -> GameObject& {
      GameObject& object =
          Build("- {name: Water, scale: 2, components: {MeshFilter: {shape: " + shape +
                "}, MeshRenderer: {material: flag}}}");
      object.transform().SetPosition({x, 0, 0});
      return object;
    };
    GameObject& scrolled = place(0);
    GameObject& still = place(4);
    scrolled.GetComponent<Renderer>()->materials()[0].SetTextureOffset(Material::kMainTexture,
                                                                       {1.5f, -0.5f});
    Draw();
    SCOPED_TRACE(shape);
    // This spot is (0.75, 0.75) in the texture; the offset makes it (2.25, 0.25), which wraps to
    // (0.25, 0.25) in the red half.
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    EXPECT_EQ(At(-0.5f, -0.5f), kGreen);
    EXPECT_EQ(At(-0.5f, 0.5f), kBlack);
    EXPECT_EQ(At(4.5f, 0.5f), kGreen);
    Destroy(scrolled);
    Destroy(still);
  }
}

using LightTest = DrawingTest;

TEST_F(LightTest, AddsItsColourByIntensityAndFadesOutAtItsRange) {
  Camera::main()->backgroundColor = Color::blue;
  Build(R"(- {name: Lamp, components: {Light: {color: "#f00", intensity: 2, range: 4}}})");
  Draw();
  EXPECT_NEAR(At(0, 0).r, 127, 4);
  // The background's blue stays whole, so the lamp adds to it and doesn't cover it.
  EXPECT_EQ(At(0, 0).b, 255);
  EXPECT_NEAR(At(2, 0).r, 40, 10);
  EXPECT_EQ(At(4.1f, 0), kBlue);
}

struct Marker : Component {
  void OnDrawGizmos() override {
    Gizmos::color = Color::green;
    // 360 - 40 * 2.99 = 240.4 falls inside a pixel row, where 3 would fall on the edge between
    // two.
    Gizmos::DrawLine({-5, 2.99f, 0}, {5, 2.99f, 0});
    Gizmos::DrawSphere({}, 1);
  }
};

using GizmoTest = DrawingTest;

TEST_F(GizmoTest, ShowOnlyWhileASceneSwitchesThemOn) {
  GameObject::Create("Marked").AddComponent<Marker>();
  GameObject& view = Build("- {name: View, components: {GizmoView: {}}}");
  Draw();
  EXPECT_EQ(At(4, 2.99f), kGreen);
  EXPECT_GT(At(0.5f, 0.3f).g, 0);

  view.SetActive(false);
  Draw();
  EXPECT_EQ(At(4, 2.99f), kBlack);
}

}  // namespace
}  // namespace hedgelight
