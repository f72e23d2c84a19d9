#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hedgelight {

/// The file system. Paths are UTF-8, and folders are returned without a closing slash. Nothing
/// throws: what fails returns false or nothing.
class Files {
 public:
  /// True for a file or a folder.
  static bool Exists(const std::string& path);
  static bool IsFolder(const std::string& path);
  /// `path` from the root of the file system, whether or not anything is there.
  static std::string FullPath(const std::string& path);
  static std::optional<std::string> ReadAll(const std::string& path);

  /// The names of the files and folders in `folder`, sorted.
  static std::vector<std::string> List(const std::string& folder);
  /// The files at any depth under `folder`, as sorted relative paths with forward slashes.
  static std::vector<std::string> ListRecursive(const std::string& folder);

  /// Also creates missing parents. True if the folder is there afterwards.
  static bool CreateFolder(const std::string& path);
  /// Replaces `to` safely.
  static bool Copy(const std::string& from, const std::string& to);
  /// Replaces `to`.
  static bool Rename(const std::string& from, const std::string& to);
  /// True if the file is gone afterwards, also when it never was there.
  static bool Delete(const std::string& path);
  /// Deletes everything inside too.
  static bool DeleteFolder(const std::string& path);

  /// Writes a temporary file beside `path`, flushes it to the disk and renames it. Whatever fails,
  /// and wherever the power is cut, `path` holds either all of its old contents or all of the new.
  static bool ReplaceSafely(const std::string& path, std::string_view contents);

  static std::string ExecutableFolder();
  /// Where this user's save and preferences belong; created when missing. Empty if there is none.
  static std::string UserDataFolder();
  /// A new, empty folder for the caller to delete. Empty if none could be made.
  static std::string MakeTemporaryFolder();
};

/// The calls that can be made to fail. `ReplaceSafely` makes all but `Read`, in this order.
enum class FileCall { Read, Open, Write, Flush, Close, Rename };

/// While it lives, a file call fails whenever `fails` says so. `path` is the file being read or
/// replaced, never the temporary one. Create and destroy it while no other thread uses files.
class FileFailure {
 public:
  using Predicate = std::function<bool(FileCall, const std::string& path)>;

  explicit FileFailure(Predicate fails);
  /// Fails every call of one kind.
  explicit FileFailure(FileCall call);
  ~FileFailure();
  FileFailure(const FileFailure&) = delete;
  FileFailure& operator=(const FileFailure&) = delete;

 private:
  Predicate previous_;
};

}  // namespace hedgelight
