#pragma once

#include <stdexcept>
#include <string>

namespace hedgelight {

class DirectoryNotFound : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class DirectoryUtil {
 public:
  /// Copies the files directly inside `source` into `destination`, which is created if need be,
  /// replacing any of the same name. Throws `DirectoryNotFound` without a source, and
  /// `std::runtime_error` at the first file that cannot be copied.
  static void CopyFiles(const std::string& source, const std::string& destination);
};

}  // namespace hedgelight
