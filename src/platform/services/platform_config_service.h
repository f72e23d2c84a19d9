#pragma once

#include <memory>

#include "platform/services/platform_service.h"

namespace hedgelight {

class JsonValue;

struct PlatformConfigFile {
  PlatformConfigFile() { Reset(); }

  std::shared_ptr<JsonValue> Config;  ///< An empty value until a file is loaded.
  bool Loaded = false;
  std::string Path;  ///< Of the last attempt.

  void Reset();
};

/// Loads the JSON file named after the platform kind.
class PlatformConfigService : public PlatformService {
 public:
  static constexpr int kId = 4;
  static constexpr std::string_view kName = "Platform configuration";
  static std::unique_ptr<PlatformConfigService> Create(const OnlineServicesManager& services);
  explicit PlatformConfigService(const OnlineServicesManager& services);

  std::unique_ptr<PlatformConfigFile> ConfigFile = std::make_unique<PlatformConfigFile>();
  std::string Folder;  ///< Ends in a slash.
  std::string Extension = ".json";

  std::string ConfigPath() const;
  /// Waits until the platform is known, then enables the service, with or without its file.
  void LoadAndEnable();

  void LogConfig() const;
  std::string DescribeConfig() const;
  std::string Describe() const override { return DescribeConfig(); }

 private:
  void Load(const std::string& path);

  const OnlineServicesManager& services_;
};

}  // namespace hedgelight
