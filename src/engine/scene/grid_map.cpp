/*
 * Splits a text into lines and tells where given characters stand in it, as single cells or merged
 * into rectangles. The constructor rejects unknown characters, so the queries meet only spaces and
 * known ones. Rectangles relies on Cells yielding the top row first and each row from left to
 * right.
 */
#include "engine/scene/grid_map.h"

#include <algorithm>

#include "engine/host/format.h"
#include "engine/scene/data_node.h"

namespace hedgelight {

GridMap::GridMap(const DataNode& map, std::string_view known) : lines_(1) {
  for (const char character : map.AsText()) {
    if (character == '\n') {
      lines_.emplace_back();
    } else if (character == ' ' || known.find(character) != std::string_view::npos) {
      lines_.back() += character;
    } else {
      map.Fail(Format("the legend has no \"{}\"", std::string(1, character)),
               static_cast<int>(lines_.size()));
    }
  }
  // A final newline leaves an empty last line. Kept, it would become row 0 and lift each real row
  // by one.
  if (lines_.back().empty()) lines_.pop_back();
}

std::vector<GridMap::Area> GridMap::Cells(std::string_view characters) const {
  std::vector<Area> cells;
  int row = static_cast<int>(lines_.size());
  for (const std::string& line : lines_) {
    --row;
    for (int column = 0; column < std::ssize(line); ++column) {
      if (characters.find(line[column]) != std::string_view::npos) cells.push_back({column, row});
    }
  }
  return cells;
}

std::vector<GridMap::Area> GridMap::Rectangles(std::string_view characters) const {
  std::vector<Area> runs;
  for (const Area& cell : Cells(characters)) {
    const bool continues = !runs.empty() && runs.back().row == cell.row &&
                           runs.back().column + runs.back().columns == cell.column;
    if (continues) {
      ++runs.back().columns;
    } else {
      runs.push_back(cell);
    }
  }

  std::vector<Area> rectangles;
  for (const Area& run : runs) {
    // A rectangle's row is its lowest so far, so only a run of equal column and width directly
    // beneath extends it. Runs in rows 5 and 4 become row 4 with two rows.
    const auto above = std::find_if(rectangles.begin(), rectangles.end(), [&](const Area& area) {
      return area.row == run.row + 1 && area.column == run.column && area.columns == run.columns;
    });
    if (above == rectangles.end()) {
      rectangles.push_back(run);
    } else {
      above->row = run.row;
      ++above->rows;
    }
  }
  return rectangles;
}

}  // namespace hedgelight
