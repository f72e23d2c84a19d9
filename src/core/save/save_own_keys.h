#pragma once

#include <initializer_list>
#include <string_view>

#include "core/game_manager.h"

namespace hedgelight {

/// Saves the game with these keys taken from `tree`, a copy of the save that a screen has worked
/// on. Whatever else has changed since the copy was made is kept.
inline void SaveOwnKeys(const JsonNode& tree, std::initializer_list<std::string_view> keys) {
  GameManager::EditSave([&](const JsonNode& save) {
    for (const std::string_view key : keys) {
      if (!tree[key].CountsAsNull()) save.Set(key, tree[key]);
    }
  });
  GameManager::SaveGame();
}

}  // namespace hedgelight
