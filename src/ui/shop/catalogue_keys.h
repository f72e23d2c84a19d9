#pragma once

#include <string_view>

namespace hedgelight {

/// The keys of an entry in the shop's catalogue, which is an array of them. Saves know an item by
/// its index there, so entries never move: to withdraw one, empty its name.
struct CatalogueKey {
  using Name = std::string_view;

  static constexpr Name kName = "name";  ///< Not shown; the player reads `kItemNamesKey`.
  static constexpr Name kPrice = "points";
  static constexpr Name kType = "type";  ///< An ItemType, or anything else for what is not worn.
};

struct ItemType {
  static constexpr std::string_view kAccessory = "accessory";
  static constexpr std::string_view kSpecial = "special";
};

/// The text with a line for each entry of the catalogue.
inline constexpr std::string_view kItemNamesKey = "shop.items";

}  // namespace hedgelight
