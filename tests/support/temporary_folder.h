#pragma once

#include <string>

#include "engine/host/files.h"

namespace hedgelight {

/// An empty folder that is deleted with this object.
struct TemporaryFolder {
  TemporaryFolder() = default;
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { Files::DeleteFolder(path); }

  std::string operator/(const std::string& name) const { return path + "/" + name; }

  const std::string path = Files::MakeTemporaryFolder();
};

}  // namespace hedgelight
