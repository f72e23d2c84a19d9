/*
 * Fires events wired up in YAML and a signal with listeners added in code. Results are read back
 * from the probes' diary, a number, the fault list or a local string.
 */
#include "engine/scene/probe.h"

namespace hedgelight {
namespace {

using EventTest = ProbeTest;

TEST_F(EventTest, ArgumentsAreFixedOrPassedOnAndAGoneTargetIsSkipped) {
  Build(R"(
- name: Source
  components:
    Probe:
      counted:
        - {target: /Gone, call: Probe.Ping}
        - {target: /Sink, call: Probe.number, with: 100}
        - {target: /Sink, call: Probe.Add}
        - {target: /Sink, call: Probe.Add, with: 20}
        - NeedyProbe.Ping
- {name: Sink, components: {NeedyProbe: {anchor: .}}}
- {name: Gone, components: {Probe: {}}}
)");
  Destroy(Find("Gone"));
  Step();
  Diary();
  Find<Probe>("Source").counted.Invoke(3);
  // The entries run in order: number is set to 100, the bare Add takes the invoked 3 and the fixed
  // 20 follows, which makes 123. Ping names no target and lands on Sink, which has the only
  // NeedyProbe.
  EXPECT_EQ(Find<Probe>("Sink").number, 123);
  EXPECT_EQ(Diary(), "Sink.Ping ");
}

TEST_F(EventTest, EventsThatFireEachOtherEndInOneFault) {
  Build("- {name: A, components: {Probe: {fired: [Probe.Fire, Probe.Fire, Probe.Fire]}}}");
  Find<Probe>("A").Fire();
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(EventTest, AListenerDiesWithItsOwnerAndMayLeaveDuringAnEmit) {
  Signal<> signal;
  Probe& leaver = AddProbe("Leaver");
  Probe& mortal = AddProbe("Mortal");
  std::string heard;
  signal.Subscribe(&leaver, [&] {
    heard += "L";
    signal.Unsubscribe(&leaver);
  });
  signal.Subscribe(&mortal, [&] { heard += "M"; });
  signal.Emit();
  signal.Emit();
  Destroy(mortal);
  Step();
  signal.Emit();
  // Leaver goes during the first emit without costing Mortal its turn.
  EXPECT_EQ(heard, "LMM");
}

}  // namespace

}  // namespace hedgelight
