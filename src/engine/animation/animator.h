#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/animation/clip_player.h"

namespace hedgelight {

/// A clip and when it is to play. With none of the three tests, `when` must be true or triggered.
struct AnimatorState {
  FittedClip clip;
  std::string when;  ///< A parameter's name. With none, the state always applies.
  float equals = Mathf::Infinity;
  float above = -Mathf::Infinity;
  float below = Mathf::Infinity;

  bool Accepts(float value) const;

  static void Describe(TypeInfo<AnimatorState>& type);
};

/// Plays the first of its states that the parameters allow. A triggered state cuts in, and gives
/// way when its clip ends. On being enabled it shows the end of a clip that plays once, so that a
/// closed panel is not seen to close.
class Animator : public ClipPlayer {
 public:
  std::vector<AnimatorState> states;

  /// Parameters count from the next animation step. One never set is false, or 0.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);

  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  void OnEnable() override;

  static void Describe(TypeInfo<Animator>& type);

 private:
  static constexpr int kNone = -1;

  struct Parameter {
    std::string name;
    float value;
  };

  void Advance(float seconds) override;
  int StateForParameters() const;
  void Enter(int state);

  std::vector<Parameter> parameters_;
  AnimationState playback_;
  int current_ = kNone;
  int triggered_ = kNone;  ///< Waiting to cut in.
  bool playing_ = false;
  bool cuttingIn_ = false;
};

}  // namespace hedgelight
