#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

/// What an online platform needs to recognise the game. The defaults are placeholders, for a
/// port's scene to replace.
class PlatformCredentials : public Component {
 public:
  std::string titleName = "title-name";
  std::string titleVersion = "title-version";
  std::string titleId = "title-id";
  std::string publisherId = "publisher-id";
  std::string environment = "environment";
  std::string accountName = "account-name";
  std::string accountKey = "account-key";
  int signInOption = 6;

  static Ref<PlatformCredentials> shared() { return shared_; }
  static void SetShared(Ref<PlatformCredentials> holder) { shared_ = holder; }

  static void Describe(TypeInfo<PlatformCredentials>& type);

  void Awake() override { SetShared(this); }

 private:
  static inline Ref<PlatformCredentials> shared_;
};

}  // namespace hedgelight
