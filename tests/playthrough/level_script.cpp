/*
 * Registers one function for each level number and plays it on demand; a second script for the
 * same number is ignored.
 */
#include "playthrough/level_script.h"

#include <map>

namespace hedgelight {
namespace {

auto& Scripts() {
  // Built on first use, so constants in other files can register in any order during static
  // initialisation.
  static std::map<int, void (*)(Pilot&)> scripts;
  return scripts;
}

}  // namespace

LevelScript::LevelScript(int level, void (*play)(Pilot&)) { Scripts().emplace(level, play); }

void LevelScript::Play(int level, Pilot& pilot) { Scripts().at(level)(pilot); }

std::vector<int> LevelScript::Levels() {
  std::vector<int> levels;
  for (const auto& [level, script] : Scripts()) levels.push_back(level);
  return levels;
}

}  // namespace hedgelight
