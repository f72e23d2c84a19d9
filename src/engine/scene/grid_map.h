#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hedgelight {

class DataNode;

/// A character map. Columns count from the left and rows from the bottom, as x and z do.
class GridMap {
 public:
  struct Area {
    int column, row;
    int columns = 1, rows = 1;
  };

  /// Throws a `DataError` at a character other than a space that `known` lacks.
  GridMap(const DataNode& map, std::string_view known);

  /// The cells that hold one of the characters, in reading order.
  std::vector<Area> Cells(std::string_view characters) const;
  /// The same cells, joined into few rectangles.
  std::vector<Area> Rectangles(std::string_view characters) const;

 private:
  std::vector<std::string> lines_;  ///< Top first.
};

}  // namespace hedgelight
