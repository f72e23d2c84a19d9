#pragma once

#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace hedgelight {

enum class ControlScheme { Standard, Alternate, Handheld };
inline constexpr int kControlSchemeCount = 3;

/// The scheme that suits the platform, which is also the number of its alternative key set.
ControlScheme PlatformControlScheme();

struct ControlBinding {
  int id = 0;  ///< For the designer's own bookkeeping.
  KeyCode key = KeyCode::None;
  int padButton = 0;  ///< As the platform's input device numbers them.

  static void Describe(TypeInfo<ControlBinding>& type);
};

/// Answers questions about input from a table of bindings, and keeps the number of a control
/// scheme. The answers do not depend on the scheme.
class ControlSchemeSelector : public Component {
 public:
  /// The entries of `bindings` that code relies on.
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;
  static constexpr int kUp = 2;
  static constexpr int kDown = 3;
  static constexpr int kHoldCredits = 7;
  static constexpr int kCycleScheme = 15;

  static inline Ref<ControlSchemeSelector> Instance;

  std::vector<ControlBinding> bindings;  ///< At least 16.

  bool IsHeld(int entry) const;
  bool WasPressed(int entry) const;
  /// Each part is -1, 0 or 1. Right and up win over left and down.
  Vector2 GetMoveVector() const;

  int Scheme() const { return static_cast<int>(scheme_); }
  void SetScheme(int scheme);
  /// A number past the last scheme selects the first.
  void SetSchemeWrapped(int scheme);

  static void Describe(TypeInfo<ControlSchemeSelector>& type);

  void Awake() override;
  void Update() override;

 private:
  float Axis(int positiveEntry, int negativeEntry) const;

  ControlScheme scheme_ = ControlScheme::Standard;
};

}  // namespace hedgelight
