/*
 * A selectable control whose activation does nothing but invoke `onClick`.
 */
#pragma once

#include "engine/widgets/selectable.h"

namespace hedgelight {

class Button : public Selectable {
 public:
  Event<> onClick;

  static void Describe(TypeInfo<Button>& type);

 protected:
  void Activate() override { onClick.Invoke(); }
};

}  // namespace hedgelight
