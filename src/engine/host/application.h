#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hedgelight {

/// The kinds of machine that the game tells apart.
enum class RuntimePlatform { MacOS = 1, Windows = 2, IPhone = 8, Android = 11, Linux = 13 };

/// The running program and its folders. No path ends in a separator.
class Application {
 public:
  /// The folder of the assets.
  static const std::string& dataPath();
  /// Files that are read as they are, not as assets.
  static std::string streamingAssetsPath();
  /// The player's folder: the save, the preferences and the log.
  static const std::string& persistentDataPath();

  static RuntimePlatform platform();
  static bool isHeadless();
  /// The scene that follows start-up. Empty for none.
  static const std::string& firstScene();
  static bool CanStreamedLevelBeLoaded(std::string_view scene);

  /// The frame under way is the last.
  static void Quit();

  /// Runs `work` on the main thread at the start of the next frame. Any thread may call it.
  static void Post(std::function<void()> work);
};

}  // namespace hedgelight
