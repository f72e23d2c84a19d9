/*
 * Finds, loads and describes the configuration file of the current platform. `LoadAndEnable` is
 * called until the platform info service is enabled, then tries the file once and enables this
 * service. The outcome is kept in `ConfigFile`, where `Loaded` tells a loaded file from a failed
 * attempt.
 */
#include "platform/services/platform_config_service.h"

#include "engine/host/application.h"
#include "engine/host/log.h"
#include "platform/json_value/json_value.h"
#include "platform/online_services_manager.h"
#include "platform/services/json_file.h"

namespace hedgelight {
namespace {

constexpr std::string_view kVersionKey = "version";

}  // namespace

void PlatformConfigFile::Reset() {
  Config = JsonValue::NullValue();
  Loaded = false;
  Path = kNoneMarker;
}

PlatformConfigService::PlatformConfigService(const OnlineServicesManager& services)
    : Folder(Application::streamingAssetsPath() + "/config/"), services_(services) {}

// Kind 9 gives the folder followed by "console_b_next.json".
std::string PlatformConfigService::ConfigPath() const {
  const PlatformKind kind = services_.GetServiceAs<PlatformInfoService>()->CurrentKind;
  return Format("{}{}{}", Folder, kind, Extension);
}

void PlatformConfigService::LoadAndEnable() {
  // Before platform info is enabled `CurrentKind` may still be unknown, which would lead to the
  // wrong path.
  if (IsEnabled() || !services_.PlatformInfo->IsEnabled()) return;
  const std::string path = ConfigPath();
  Log::Info("Loading the platform configuration from {}", path);
  if (ConfigFile) {
    Load(path);
  } else {
    Log::Error("There is no object to hold the platform configuration");
  }
  // Reached after a failed load too, so users of the configuration must look at `Loaded`.
  SetEnabled(kName, true);
}

// `ConfigFile` must not be null here; the caller tests it. The path is set after `Reset`, which
// would wipe it, and before the read, so it is kept even when the read fails.
void PlatformConfigService::Load(const std::string& path) {
  ConfigFile->Reset();
  ConfigFile->Path = path;
  JsonValuePtr config = ReadJsonFile(path);
  if (!config) return Log::Error("No platform configuration at {}", path);

  ConfigFile->Config = std::move(config);
  ConfigFile->Loaded = true;
  Log::Info("Platform configuration loaded");
}

void PlatformConfigService::LogConfig() const {
  if (ConfigFile && ConfigFile->Config) Log::Info("{}", ConfigFile->Config->ToString());
}

std::string PlatformConfigService::DescribeConfig() const {
  const JsonValuePtr version =
      ConfigFile && ConfigFile->Config ? ConfigFile->Config->GetField(kVersionKey) : nullptr;
  return Format("{}, version: {}, path: {}", DescribeState(kName),
                version ? PrintNumber(version->AsInt()) : std::string(kNoneMarker), ConfigPath());
}

}  // namespace hedgelight
