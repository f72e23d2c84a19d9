/*
 * Builds small scenes and checks the two sides of the physics code: questions such as rays and
 * overlaps, which must see a change at once, and physics steps, which send trigger messages and
 * push bodies out of walls. TriggerWitness components write what they hear into one list held by
 * the fixture, so the order of messages between objects can be checked as well. The usual path is
 * to build, attach witnesses, move an object, run one physics step and compare the list.
 */
#include "engine/physics/physics.h"

#include "engine/host/format.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type_info.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

using Names = std::vector<std::string>;

/// Notes the trigger messages of its object in one shared list.
struct TriggerWitness : Component {
  // Belongs to the fixture and is used without a check, so it has to be set before the first
  // message arrives. Witness does this as soon as it has added the component.
  Names* heard = nullptr;
  bool hidesOnEnter = false;

  void OnTriggerEnter(Collider& other) override {
    heard->push_back(name() + " met " + other.name());
    // The message is noted before hiding, so the list shows the meeting that caused it.
    if (hidesOnEnter) gameObject().SetActive(false);
  }
  void OnTriggerExit(Collider& other) override {
    heard->push_back(name() + " left " + other.name());
  }
  void OnTriggerStay(Collider& other) override {
    heard->push_back(name() + " is with " + other.name());
  }
};

class PhysicsTest : public EngineTest {
 protected:
  // One per cent more than a fixed step, so that rounding can't leave the frame just short of it
  // and run no physics at all.
  void StepPhysics() { Step(1.01f * Time::fixedDeltaTime()); }

  TriggerWitness& Witness(std::string_view name) {
    auto& witness = Find(name).AddComponent<TriggerWitness>();
    witness.heard = &heard_;
    return witness;
  }

  Names MoveAndListen(std::string_view name, Vector3 position) {
    Find(name).transform().SetPosition(position);
    StepPhysics();
    // Hands over the list and leaves an empty one, so each call returns only the messages of its
    // own step.
    return std::exchange(heard_, {});
  }

 private:
  Names heard_;
};

TEST_F(PhysicsTest, RaysHitTheNearestSurfaceOnTheirLayers) {
  Build(R"(
- {name: Box, position: [5, 0, 0], scale: [2, 1, 1], components: {BoxCollider: {}}}
- {name: Ball, position: [0, 0, 5], scale: [1, 4, 1], components: {SphereCollider: {isTrigger: true}}}
- {name: Diamond, position: [-5, 0, 0], rotation: [0, 45, 0], components: {BoxCollider: {size: [2, 2, 2]}}}
- {name: Ghost, layer: IgnoreRaycast, position: [2, 0, 0], components: {BoxCollider: {}}}
- {name: Floor, components: {BoxCollider: {center: [0, -1.5, 0], size: [500, 1, 500]}}}
)");
  // The first ray passes through Ghost, whose layer is skipped by default, and its short direction
  // doesn't change the distance. Ball takes its largest scale, so its radius is 0.5 * 4 = 2 and
  // its surface is at 5 - 2 = 3. Diamond's slanted side, met half a unit off its middle, lies half
  // a unit deeper than its corner. The rays that start inside Box and Ball don't hit them.
  const struct {
    Vector3 origin, direction;
    float reach;
    std::string name;
    float distance;
  } cases[] = {{{}, Vector3::right * 0.01f, 9, "Box", 4},
               {{}, Vector3::right, 3.9f, "", 0},
               {{}, Vector3::forward, 9, "Ball", 3},
               {{0, 0, 0.5f}, Vector3::left, 9, "Diamond", 5.5f - Mathf::Sqrt(2)},
               {{200, 49, 200}, Vector3::down, Mathf::Infinity, "Floor", 50},
               {{5, 0, 0}, Vector3::right, 9, "", 0},
               {{0, 0, 4}, Vector3::forward, 9, "", 0},
               {{}, Vector3::zero, 9, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("from {} along {}", c.origin, c.direction));
    const std::optional<RaycastHit> hit = Physics::Raycast(c.origin, c.direction, c.reach);
    EXPECT_EQ(hit ? hit->collider->name() : "", c.name);
    EXPECT_NEAR(hit ? hit->distance : 0, c.distance, 1e-4f);
  }

  // With all layers asked for, Ghost is found too. Hits come nearest first, and Diamond lies
  // beyond the 9 units.
  const auto hits = Physics::RaycastAll({9, 0, 0}, Vector3::left, 9, LayerMask::Everything());
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].point, (Vector3{6, 0, 0}));
  EXPECT_EQ(hits[0].normal, Vector3::right);
  EXPECT_EQ(hits[1].collider->name(), "Ghost");
}

TEST_F(PhysicsTest, QuestionsSeeMovesAndHidingAtOnce) {
  GameObject& gate = Build(R"(
- name: Gate
  children: [{name: Bar, position: [3, 0, 0], components: {BoxCollider: {}}}]
)");
  const auto blocked = [] { return Physics::Linecast({}, {0, 0, -5}).has_value(); };
  EXPECT_FALSE(blocked());
  // The quarter turn takes the bar from (3, 0, 0) to (0, 0, -3). No step follows, so the line
  // check itself has to notice that the parent has moved.
  gate.transform().SetEulerAngles({0, 90, 0});
  EXPECT_TRUE(blocked());
  EXPECT_EQ(Physics::OverlapSphere({0, 0.15f, -3}, 0.001f).size(), 1u);
  // The bar's nearest corner is 0.4 away along both x and z, which is 0.57 in all and more than
  // the radius of 0.5.
  EXPECT_TRUE(Physics::OverlapSphere({0.9f, 0, -3.9f}, 0.5f).empty()) << "only the bounds overlap";
  gate.SetActive(false);
  EXPECT_FALSE(blocked());
  gate.SetActive(true);
  EXPECT_TRUE(blocked());
  Destroy(gate);
  // Destroy is only complete after a frame, unlike hiding, which the checks above see at once.
  Step();
  EXPECT_FALSE(blocked());
}

TEST_F(PhysicsTest, TriggersTellBothObjectsOfEachMeetingAndStayAndNeedABody) {
  Build(R"(
- {name: Lawn, components: {BoxCollider: {isTrigger: true, size: [2, 2, 2]}}}
- {name: Pond, position: [5, 0, 0], components: {SphereCollider: {isTrigger: true}}}
- {name: Hero, position: [9, 0, 0], components: {Rigidbody: {}, SphereCollider: {}}}
- {name: Stone, position: [20, 0, 0], components: {SphereCollider: {}}}
)");
  for (const char* name : {"Lawn", "Pond", "Hero"}) Witness(name);

  // Neither Stone nor Pond has a Rigidbody, so their overlap sends nothing.
  EXPECT_EQ(MoveAndListen("Stone", {5, 0, 0}), Names{});
  EXPECT_EQ(MoveAndListen("Stone", {20, 0, 0}), Names{});
  // Both radii are 0.5, so at a distance of 0.9 they overlap. The first step sends only the enter,
  // and the stay follows from the next step on.
  EXPECT_EQ(MoveAndListen("Hero", {5.9f, 0, 0}), (Names{"Pond met Hero", "Hero met Pond"}));
  EXPECT_EQ(MoveAndListen("Hero", {5, 0, 0}), (Names{"Pond is with Hero", "Hero is with Pond"}));
  // One step both leaves Pond and reaches Lawn, and the exits must come before the enters.
  EXPECT_EQ(MoveAndListen("Hero", {}),
            (Names{"Pond left Hero", "Hero left Pond", "Lawn met Hero", "Hero met Lawn"}));

  Find("Hero").SetActive(false);
  EXPECT_EQ(MoveAndListen("Hero", {}), Names{}) << "hiding sends no exit";
  Find("Hero").SetActive(true);
  // Hiding ended the meeting silently, so showing Hero in the same place starts a new one.
  EXPECT_EQ(MoveAndListen("Hero", {}), (Names{"Lawn met Hero", "Hero met Lawn"}));
  Destroy(Find("Lawn"));
  // A frame of no length lets the Destroy finish without physics time. Hero must then hear no exit
  // from an object that is gone.
  Step(0);
  EXPECT_EQ(MoveAndListen("Hero", {9, 0, 0}), Names{});
}

TEST_F(PhysicsTest, APickupThatHidesItselfIsTakenByOneOfTwoBodies) {
  Build(R"(
- {name: First, components: {Rigidbody: {isKinematic: true}, BoxCollider: {}}}
- {name: Second, components: {Rigidbody: {isKinematic: true}, BoxCollider: {}}}
- {name: Spark, position: [9, 0, 0], components: {Rigidbody: {}, BoxCollider: {isTrigger: true}}}
)");
  Witness("Spark").hidesOnEnter = true;
  // Spark reaches both bodies in the same step. Once the first message has hidden it, the second
  // meeting must be dropped, or one pickup would count twice.
  EXPECT_EQ(MoveAndListen("Spark", {}), Names{"Spark met First"});
}

TEST_F(PhysicsTest, BodiesSlideAlongWallsWithoutSnaggingOnSeamsOrRisingOffTheFloor) {
  Build(R"(
- name: Garden
  grid:
    cell: 2
    legend:
      "#.": {components: {BoxCollider: {center: [0, -0.5, 0], size: [2, 1, 2]}}}
      "#": {components: {BoxCollider: {center: [0, 1, 0], size: [2, 2, 2]}}}
    map: |
      ########
      ........
)");
  for (const char* collider : {"SphereCollider", "BoxCollider"}) {
    SCOPED_TRACE(collider);
    // Doubled braces come out of Format as single ones, and only the lone pair takes the
    // collider's name. The body starts with its lower half in the floor, which must not lift it.
    GameObject& object =
        Build(Format("- {{position: [0, 0.05, 0], rotation: [90, 0, 0], components: {{Rigidbody: "
                     "{{mass: 9}}, {}: {{}}}}}}",
                     collider));
    Rigidbody& body = *object.GetComponent<Rigidbody>();
    // VelocityChange leaves the mass of 9 out of account. The wall takes the z part, and the x
    // part must survive each seam between the wall boxes: 5 * 2 seconds = 10 units.
    body.AddForce({5, 0, 5}, ForceMode::VelocityChange);
    RunFor(2);
    EXPECT_LT(Vector3::Distance(body.velocity, {5, 0, 0}), 0.01f) << ToString(body.velocity);
    EXPECT_NEAR(object.transform().position().x, 10, 0.15f);

    // The wall begins at z = 1, so a body half a unit deep has to come out at z = 0.5, within one
    // step and without a change in x or height.
    object.transform().SetPosition({4.3f, 0.05f, 1.2f});
    body.velocity = {};
    StepPhysics();
    EXPECT_LT(Vector3::Distance(object.transform().position(), {4.3f, 0.05f, 0.5f}), 1e-3f)
        << "put inside the wall, it came out at " << ToString(object.transform().position());
    // Left in place, this body would stand in the way of the next one.
    Destroy(object);
  }
}

TEST_F(PhysicsTest, AColliderOutlivesTheBodyThatItWasTakenFrom) {
  GameObject& cart = Build(
      "- {components: {Rigidbody: {}}, children: [{name: Crate, components: {BoxCollider: {}}}]}");
  // This step lets physics tie the crate to the cart's body before the two are parted. Without it
  // there would be no old tie to go stale.
  StepPhysics();
  // The crate has to leave the cart first, because destroying an object takes its children with
  // it.
  Find("Crate").transform().SetParent(nullptr);
  Destroy(cart);
  Step(0);
  StepPhysics();
  EXPECT_EQ(Physics::OverlapSphere({}, 1).size(), 1u);
}

}  // namespace
}  // namespace hedgelight
