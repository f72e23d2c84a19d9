#pragma once

#include <memory>

#include "platform/services/platform_service.h"

namespace hedgelight {

/// The numbers are fixed: the predicates of `PlatformInfoService` are named after them.
enum class PlatformKind {
  Unknown = 0,
  Pc = 1,
  ConsoleA = 2,
  ConsoleASlim = 3,
  ConsoleAPlus = 4,
  ConsoleANext = 5,
  ConsoleB = 6,
  ConsoleBSlim = 7,
  ConsoleBPlus = 8,
  ConsoleBNext = 9,
  ConsoleBNextPlus = 10,
  Handheld = 11,
  HandheldDocked = 12,
};

/// Also names the kind's configuration file.
std::string_view ToString(PlatformKind kind);

/// Tells the game which platform it runs on.
class PlatformInfoService : public PlatformService {
 public:
  static constexpr int kId = 8;
  static constexpr std::string_view kName = "Platform info";
  static std::unique_ptr<PlatformInfoService> Create();

  PlatformKind CurrentKind = PlatformKind::Unknown;  ///< Unknown until the service is enabled.

  /// On a desktop the game writes its own save file, talks to Steam and never ticks the services.
  bool IsLocalMode() const { return IsBetween(0, 1); }
  bool IsKind1() const { return IsBetween(1, 1); }
  bool IsKind2To12() const { return IsBetween(2, 12); }
  bool IsKind2To4() const { return IsBetween(2, 4); }
  bool IsKind2To5() const { return IsBetween(2, 5); }
  bool IsKind4Or5() const { return IsBetween(4, 5); }
  bool IsKind5() const { return IsBetween(5, 5); }
  bool IsKind6To8() const { return IsBetween(6, 8); }
  bool IsKind6To10() const { return IsBetween(6, 10); }
  bool IsKind9Or10() const { return IsBetween(9, 10); }
  bool IsKind11Or12() const { return IsBetween(11, 12); }
  bool IsKind11() const { return IsBetween(11, 11); }
  bool IsKind12() const { return IsBetween(12, 12); }

  void LogKind() const;
  std::string Describe() const override;

 private:
  bool IsBetween(int first, int last) const {
    const int kind = static_cast<int>(CurrentKind);
    return first <= kind && kind <= last;
  }
};

}  // namespace hedgelight
