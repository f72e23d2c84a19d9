#pragma once

#include <string>

namespace hedgelight {

/// While it lives, the process's C locale is German, which writes a half as "0,5".
class ScopedCommaLocale {
 public:
  ScopedCommaLocale();
  ~ScopedCommaLocale();
  ScopedCommaLocale(const ScopedCommaLocale&) = delete;
  ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

 private:
  std::string previous_;
};

}  // namespace hedgelight
