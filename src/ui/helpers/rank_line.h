#pragma once

#include <string>

#include "core/language/localization_table.h"

namespace hedgelight {

/// What the player reads for a rank or an upgrade level, which the code counts from 0.
inline std::string RankLine(int index) {
  return LocalizationTable::FormatLine("rank.line", index + 1);
}

}  // namespace hedgelight
