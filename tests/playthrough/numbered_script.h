#pragma once

#include <map>
#include <vector>

namespace hedgelight {

/// How a `Player` plays one level, from its greeting up to its results. Levels are numbered from
/// 1, and defining a constant of this type registers its script.
template <class Player>
class NumberedScript {
 public:
  using Steps = void (*)(Player&);

  NumberedScript(int level, Steps play) { Book().emplace(level, play); }

  /// The level must be the running scene.
  static void Play(int level, Player& player) { Book().at(level)(player); }
  static bool Has(int level) { return Book().contains(level); }
  /// Those that have a script, in order.
  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& [level, script] : Book()) levels.push_back(level);
    return levels;
  }

 private:
  static std::map<int, Steps>& Book() {
    static std::map<int, Steps> book;
    return book;
  }
};

}  // namespace hedgelight
