#pragma once

#include <vector>

#include "engine/host/service.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// A component that plays clips: once a frame while enabled, after updates and routines.
class ClipPlayer : public Component {
 public:
  bool unscaledTime = false;  ///< Goes on while the game is paused.

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeInfo<ClipPlayer>& type);

 private:
  friend class ClipPlayers;

  virtual void Advance(float seconds) = 0;

  size_t slot_ = 0;  ///< Its place among the enabled players.
};

/// The enabled players, in order of enabling.
class ClipPlayers : public Service<ClipPlayers> {
 public:
  void Add(ClipPlayer& player);
  void Remove(const ClipPlayer& player);

  /// A player that is enabled meanwhile waits for the next frame.
  void Advance();

 private:
  void CloseGaps();

  std::vector<ClipPlayer*> players_;  ///< Null where one has left.
};

}  // namespace hedgelight
