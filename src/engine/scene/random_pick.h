#pragma once

#include "engine/math/random.h"
#include "engine/scene/errors.h"
#include "engine/scene/transform.h"

namespace hedgelight {

/// Any one entry, each as likely as the next. Throws for an empty list.
template <class List>
decltype(auto) PickAtRandom(List& list) {
  return At(list, Random::Range(0, static_cast<int>(list.size())));
}

/// Any one child, hidden or not. Throws when there is none.
inline Transform& PickChildAtRandom(const Transform& parent) {
  return parent.GetChild(Random::Range(0, parent.childCount()));
}

}  // namespace hedgelight
