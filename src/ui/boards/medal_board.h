#pragma once

#include <vector>

#include "core/json/json_view.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Marks the object that hides one medal.
class MedalCover : public Component {};

/// Counts the medals earned and uncovers that many, in the order of the covers' names. No medal
/// stands for a particular deed, and none is ever covered again.
class MedalBoard : public Component {
 public:
  void Refresh();

  static void Describe(TypeInfo<MedalBoard>& type);

  /// The shop and the music room may have earned a medal since the board was last shown.
  void OnEnable() override { Refresh(); }

 private:
  void CountCompletions();
  void CountOther();
  void CountScoreMedals();
  void CountTracksMedal();
  void CountCreditsMedal();
  void CountShopMedal();
  void HideCovers();

  std::vector<Ref<MedalCover>> covers_;
  int medalCount_ = 0;
  JsonView save_;
};

}  // namespace hedgelight
