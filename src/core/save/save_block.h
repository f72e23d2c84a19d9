#pragma once

#include <string_view>

#include "core/save/loaded_save.h"

namespace hedgelight {

struct StorageOperation;

/// The save away from the desktop: one block of the signed-in user's platform storage. It holds the
/// text as 7-bit ASCII, last character first; any other character becomes a question mark.
class SaveBlock {
 public:
  static bool IsStorageBusy();

  /// These return at once. The storage service raises its completion event later.
  static void BeginRead();
  static void BeginWrite(std::string_view text);

  /// Moves a damaged block out of the way.
  static LoadedSave FinishRead(const StorageOperation& read);
};

}  // namespace hedgelight
