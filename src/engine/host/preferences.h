#pragma once

#include <map>
#include <string>

#include "engine/host/service.h"

namespace hedgelight {

/// Settings that belong to this machine and not to the save: whole numbers by name, kept in a text
/// file of `name=value` lines. A missing file or a damaged line just leaves the defaults.
class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(std::string path);

  static int GetInt(const std::string& name, int fallback);
  static void SetInt(const std::string& name, int value);
  /// Writes the file if anything has changed. A failure is logged and gives false.
  static bool Save();

 private:
  std::string path_;
  std::map<std::string, int> values_;
  bool unsaved_ = false;
};

}  // namespace hedgelight
