#pragma once
// The cells of one line of a tab-separated game-data file.

#include <sstream>
#include <string>
#include <vector>

namespace lumvarro::testing {

inline std::vector<std::string> tsvCells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  for (std::string cell; std::getline(stream, cell, '\t');) cells.push_back(cell);
  return cells;
}

}  // namespace lumvarro::testing
