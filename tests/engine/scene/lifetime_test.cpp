/*
 * Pins down when components get their messages, when destroyed objects vanish, and what copying,
 * scene loads and reparenting keep. The tests step the engine by hand and compare the diary, which
 * empties at each look, so an expected string holds only what happened since the previous one.
 */
#include "engine/scene/probe.h"

namespace hedgelight {
namespace {

using LifetimeTest = ProbeTest;

TEST_F(LifetimeTest, ASceneWakesInHierarchyOrderAndHiddenObjectsWait) {
  ASSERT_TRUE(LoadScene("garden", R"(
objects:
  - {name: A, components: {Probe: {}}, children: [{name: B, components: {Probe: {enabled: false}}}]}
  - {name: C, active: false, components: {Probe: {}}}
  - {name: D, components: {Probe: {}}}
)"));
  // B's object is active but its component is disabled, so it wakes without Enable; C is inactive
  // and hears nothing yet.
  EXPECT_EQ(Diary(), "A.Awake A.Enable B.Awake D.Awake D.Enable ");
  Step();
  EXPECT_EQ(Diary(), "A.Start D.Start A.Update D.Update ");

  Find("C").SetActive(true);
  Find("A").Restart();
  EXPECT_EQ(Diary(), "C.Awake C.Enable A.Disable A.Enable ");
  Step();
  // A was restarted after C came in, so it now updates last, and it gets no second Start.
  EXPECT_EQ(Diary(), "C.Start D.Update C.Update A.Update ");
}

TEST_F(LifetimeTest, ADestroyedObjectCanBeReadUntilTheFrameEndsButIsNoLongerUpdated) {
  Probe& first = AddProbe("A");
  const Ref<Probe> second = AddProbe("B");
  Step();
  first.onUpdate = [&] {
    Destroy(second->gameObject());
    EXPECT_EQ(second->name(), "B");
  };
  Diary();
  Step();
  EXPECT_EQ(Diary(), "A.Update B.Disable B.Destroy ");

  AddProbe("Successor");
  EXPECT_FALSE(second);
  EXPECT_THROW(second->Ping(), MissingReference);
}

TEST_F(LifetimeTest, ADelayedDestructionWaitsInScaledTime) {
  const Ref<Probe> probe = AddProbe("A");
  Destroy(probe->gameObject(), 1.0f);
  Time::SetTimeScale(0.5f);
  // At half speed 1.9 s counts as 0.95 and 2.1 s as 1.05, either side of the one-second delay.
  RunFor(1.9f);
  EXPECT_TRUE(probe);
  RunFor(0.2f);
  EXPECT_FALSE(probe);
}

TEST_F(LifetimeTest, AThrowIsAFaultWithThePathAndTheFrameGoesOn) {
  Probe& pike = AddProbe("Pike", &GameObject::Create("Pond").transform());
  AddProbe("Goose");
  // The reference in other is empty, so using it throws in mid-frame, before Goose has updated.
  pike.onUpdate = [&] { pike.other->Ping(); };
  Step();
  EXPECT_TRUE(Diary().ends_with("Goose.Update "));
  EXPECT_EQ(TakeFaults(),
            std::vector<std::string>{"Pond/Pike: Probe: a reference to Probe is empty"});
}

TEST_F(LifetimeTest, OnlyWhatIsMarkedSurvivesASceneLoad) {
  const Ref<Probe> kept = AddProbe("Kept");
  const Ref<Probe> lost = AddProbe("Lost");
  DontDestroyOnLoad(kept->gameObject());
  Diary();
  ASSERT_TRUE(LoadScene("next", "objects: [{name: New, components: {Probe: {}}}]"));
  EXPECT_EQ(Diary(), "Lost.Disable Lost.Destroy New.Awake New.Enable ");
  EXPECT_FALSE(lost);
  EXPECT_EQ(FindObjectOfType<Probe>(), kept);
}

TEST_F(LifetimeTest, ACopyPointsAtItsOwnPartsAndAtTheSameOutsiders) {
  GameObject& original = Build(R"(
- name: Original
  components:
    Probe:
      other: Part
      entries: [{object: /Outsider, chosen: {target: Part, call: Probe.Point, with: .}}]
  children: [{name: Part, components: {Probe: {number: 3}}}]
- {name: Outsider}
)");
  const Ref<Probe> copy = Instantiate(*original.GetComponent<Probe>(), {1, 2, 3}, {});
  EXPECT_EQ(copy->other->transform().parent(), &copy->transform());
  EXPECT_EQ(copy->other->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(copy->other->number, 3);
  EXPECT_EQ(copy->entries[0].object, &Find("Outsider"));

  // The event's target and its argument both point into the copy now, so the original's Part stays
  // untouched.
  copy->entries[0].chosen.Invoke();
  EXPECT_EQ(copy->other->other, copy);
  EXPECT_FALSE(original.GetComponent<Probe>()->other->other);
}

TEST_F(LifetimeTest, UnderAHomeTheLocalPlaneIsTheGround) {
  Build(R"(
- name: Home
  position: [10, 0, 20]
  rotation: [90, 0, 0]
  scale: 2
  children: [{name: Body, position: [1, 2, 0]}]
)");
  Transform& body = Find("Body").transform();
  // Scale 2 turns (1, 2, 0) into (2, 4, 0), the quarter turn about x lays y along z as (2, 0, 4),
  // and Home's position makes it (12, 0, 24).
  EXPECT_LT(Vector3::Distance(body.position(), {12, 0, 24}), 1e-4f);
  body.SetPosition({10, 0, 22});
  EXPECT_LT(Vector3::Distance(body.localPosition(), {0, 1, 0}), 1e-4f);
  // Leaving the parent keeps the place in the world, so Home's scale of 2 moves into the local
  // scale.
  body.SetParent(nullptr);
  EXPECT_LT(Vector3::Distance(body.position(), {10, 0, 22}), 1e-4f);
  EXPECT_LT(Vector3::Distance(body.localScale(), {2, 2, 2}), 1e-4f);
}

}  // namespace

}  // namespace hedgelight
