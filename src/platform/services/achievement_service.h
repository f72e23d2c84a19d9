#pragma once

#include <vector>

#include "platform/services/platform_user_id.h"

namespace hedgelight {

/// One achievement, as the game and the platform each know it.
class AchievementRecord {
 public:
  static std::unique_ptr<AchievementRecord> Create();
  virtual ~AchievementRecord() = default;

  std::string Id;
  std::string PlatformName;
  bool Unlocked = false;  ///< For a platform that can tell.
  int Progress = 0;
  bool Ready = false;

  virtual std::string Describe() const;
  /// A platform that has to ask a server may set `Ready` later.
  virtual void Prepare(const SharedUser&) { Ready = true; }
};

using AchievementEventHandler = Signal<const SharedUser&, const AchievementRecord&>;

/// Unlocks achievements on platforms that have their own, through a file of definitions for each
/// family of platforms: a JSON object from the game's ids to the platform's.
class AchievementService : public PlatformService {
 public:
  static constexpr int kId = 1;
  static constexpr std::string_view kName = "Achievements";
  static std::unique_ptr<AchievementService> Create(const OnlineServicesManager& services);
  explicit AchievementService(const OnlineServicesManager& services) : services_(services) {}

  std::vector<std::unique_ptr<AchievementRecord>> Records;  ///< In the order of the file.
  bool DefinitionsLoaded = false;
  AchievementEventHandler Unlocked;
  AchievementEventHandler ProgressSet;

  /// Both ignore an unknown id, and do nothing while the service is disabled.
  void Unlock(const SharedUser& user, std::string_view id);
  void SetProgress(const SharedUser& user, std::string_view id, int value);

  /// Once the platform and the user are known, one call loads the definitions and a later one,
  /// with every record ready, enables the service.
  void TryEnable();
  std::string DefinitionsPath() const;
  /// A file that is missing or holds no object defines nothing.
  void LoadDefinitions();
  AchievementRecord* FindRecord(std::string_view id) const;

  void LogRecords() const;
  std::string Describe() const override;

 protected:
  virtual void OnUnlock(const SharedUser& user, const AchievementRecord& record);
  virtual void OnProgress(const SharedUser& user, const AchievementRecord& record);

 private:
  const OnlineServicesManager& services_;
};

}  // namespace hedgelight
