/*
 * Supplies the component and the fixture that the scene tests share. Probe appends the messages it
 * gets to one static diary; the fixture registers the types, creates probes or scene files, and
 * hands the diary back while emptying it. Fields and hooks are reached from YAML by the names
 * given in Describe.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/type_registry.h"
#include "support/engine_test.h"

namespace hedgelight {

/// A component that writes down every message it gets, and has a field and a hook of each sort.
struct Probe : Component {
  struct Entry {
    Ref<GameObject> object;
    Event<> chosen;

    static void Describe(TypeInfo<Entry>& type) {
      type.Field("object", &Entry::object).Field("chosen", &Entry::chosen);
    }
  };

  // Shared by all probes, NeedyProbe included, so messages of different objects stand in the order
  // they happened.
  static inline std::string diary;

  float number = 0.0f;
  Ref<Probe> other;
  std::vector<Entry> entries;
  Event<> fired;
  Event<int> counted;
  std::function<void()> onUpdate;

  void Note(const std::string& what) { diary += name() + "." + what + " "; }
  void Ping() { Note("Ping"); }
  void Add(int amount) { number += static_cast<float>(amount); }
  void Point(Ref<Probe> at) { other = at; }
  void Fire() { fired.Invoke(); }

  static void Describe(TypeInfo<Probe>& type) {
    type.Field("number", &Probe::number)
        .Field("other", &Probe::other)
        .Field("entries", &Probe::entries)
        .Field("fired", &Probe::fired)
        .Field("counted", &Probe::counted)
        .Hook("Ping", &Probe::Ping)
        .Hook("Add", &Probe::Add)
        .Hook("Point", &Probe::Point)
        .Hook("Fire", &Probe::Fire);
  }
  static void ResetStatics() { diary.clear(); }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the hook runs, so the entry is there even if onUpdate throws.
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
};

// Takes over Probe's fields and hooks through Base; a scene that leaves out anchor fails to load.
struct NeedyProbe : Probe {
  Ref<Transform> anchor;

  static void Describe(TypeInfo<NeedyProbe>& type) {
    type.Base<Probe>().Required("anchor", &NeedyProbe::anchor);
  }
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    options.registerComponents = [](TypeRegistry& types) { types.Add<Probe, NeedyProbe>(); };
  }

  /// What the probes have noted since the last look.
  static std::string Diary() { return std::exchange(Probe::diary, {}); }

  Probe& AddProbe(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent).AddComponent<Probe>();
  }

  bool LoadScene(const std::string& name, const std::string& yaml) {
    // Written before the load, which finds the scene by its name; a repeated name replaces the
    // earlier text.
    WriteAsset("scenes/" + name + ".yaml", yaml);
    return engine->LoadSceneNow(name);
  }
};

}  // namespace hedgelight
