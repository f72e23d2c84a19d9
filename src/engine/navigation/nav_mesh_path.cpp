/*
 * Turns a path status into a lowercase word; a value outside the enum also comes out as "invalid".
 */
#include "engine/navigation/nav_mesh_path.h"

namespace hedgelight {

const char* ToString(NavMeshPathStatus status) {
  switch (status) {
    case NavMeshPathStatus::Complete:
      return "complete";
    case NavMeshPathStatus::Partial:
      return "partial";
    case NavMeshPathStatus::Invalid:
      break;
  }
  return "invalid";
}

}  // namespace hedgelight
