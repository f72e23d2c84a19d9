#pragma once

#include "engine/scene/component.h"

namespace hedgelight {

/// Owns the Steam API: starts it once a run, pumps its callbacks and shuts it down. It makes
/// itself on first use and survives scene loads.
class SteamApiHost : public Component {
 public:
  static SteamApiHost& Instance();
  /// Whether Steam can be used. Asking starts it, if nothing has yet.
  static bool Initialized() { return Instance().initialised_; }
  static void ResetStatics();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartApi();

  static inline Ref<SteamApiHost> registered_;
  static inline bool everInitialised_ = false;

  bool initialised_ = false;
  bool warningHookInstalled_ = false;
};

}  // namespace hedgelight
