/*
 * Keeps a table from garden number to the function that plays it, filled as the garden files'
 * static `FairScript` objects are constructed.
 */
#include "playthrough/fair/fair_script.h"

#include <map>

namespace hedgelight {
namespace {

// Being local to the function, the map exists before the first script registers, whatever order
// the files initialise in.
auto& Scripts() {
  static std::map<int, void (*)(FairPlayer&)> scripts;
  return scripts;
}

}  // namespace

FairScript::FairScript(int garden, void (*play)(FairPlayer&)) { Scripts().emplace(garden, play); }

void FairScript::Play(int garden, FairPlayer& player) { Scripts().at(garden)(player); }

bool FairScript::Has(int garden) { return Scripts().contains(garden); }

std::vector<int> FairScript::Gardens() {
  std::vector<int> gardens;
  for (const auto& [garden, script] : Scripts()) gardens.push_back(garden);
  return gardens;
}

}  // namespace hedgelight
