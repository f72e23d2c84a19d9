/*
 * Reads, writes and lists files, taking and giving paths as UTF-8 text with forward slashes.
 * Failures come back as false, an empty optional or an empty result, as the file system calls use
 * their `error_code` forms. Whole-file writes go through `ReplaceSafely`, which fills a temporary
 * file and then renames it over the target. A `FileFailure` object makes chosen steps fail for as
 * long as it lives, by way of one shared predicate.
 */
#include "engine/host/files.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>

#include "engine/host/format.h"
#include "engine/host/operating_system.h"

namespace hedgelight {
namespace {

namespace fs = std::filesystem;

// Empty means that no failure is injected. It has no lock, so it must not be changed while another
// thread uses files.
FileFailure::Predicate injectedFailure;

bool Allowed(FileCall call, const std::string& path) {
  return !injectedFailure || !injectedFailure(call, path);
}

// Going through `u8string` marks the bytes as UTF-8. A plain string would be read in the system's
// own narrow encoding, which on Windows may differ.
fs::path ToPath(const std::string& text) { return std::u8string(text.begin(), text.end()); }

std::string ToText(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Failures are asked about under the final `path`, so a predicate need not know the temporary
// name.
bool WriteTemporary(const std::string& temporary, const std::string& path,
                    std::string_view contents) {
  if (!Allowed(FileCall::Open, path)) return false;
  OpenFile file(OperatingSystem::OpenFile(temporary, "wb"));
  // The chain stops at the first failure, and then `OpenFile` closes the file. An empty file skips
  // `fwrite`, which would return 0 for a size of 0. `release` gives up ownership before `fclose`,
  // or the file would be closed twice, and the result of closing counts because buffered data can
  // still fail there.
  return file && Allowed(FileCall::Write, path) &&
         (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
         Allowed(FileCall::Flush, path) && OperatingSystem::FlushToDisk(file.get()) &&
         Allowed(FileCall::Close, path) && std::fclose(file.release()) == 0;
}

/// Takes over a folder name that SDL allocated, which ends in a separator.
std::string AdoptFolder(char* name) {
  if (!name) return {};
  // For "/home/data/" the parent path is "/home/data", which drops the separator.
  std::string folder = ToText(ToPath(name).parent_path());
  SDL_free(name);
  return folder;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(ToPath(path), error);
}

bool Files::IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(ToPath(path), error);
}

std::string Files::FullPath(const std::string& path) {
  std::error_code error;
  const fs::path full = fs::absolute(ToPath(path), error);
  // Falls back to the path as given. Normalising works on the text alone, so "a/../b" becomes "b"
  // without a look at links.
  return error ? path : ToText(full.lexically_normal());
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
  if (!Allowed(FileCall::Read, path)) return std::nullopt;
  const OpenFile file(OperatingSystem::OpenFile(path, "rb"));
  if (!file) return std::nullopt;

  std::string contents;
  char block[16384];
  while (!std::feof(file.get())) {
    // A file of 40000 bytes arrives as 16384, 16384 and 7232, and the short read sets the end
    // mark. At an exact multiple of the block, one more read yields nothing and sets it.
    contents.append(block, std::fread(block, 1, sizeof block, file.get()));
    if (std::ferror(file.get())) return std::nullopt;
  }
  return contents;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives the end iterator at once, hence an empty list. An error
  // on the way also ends the loop, keeping the names found so far.
  for (fs::directory_iterator it(ToPath(folder), error), end; it != end; it.increment(error)) {
    names.push_back(ToText(it->path().filename()));
  }
  // The system lists entries in no fixed order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Files::ListRecursive(const std::string& folder) {
  std::vector<std::string> paths;
  const fs::path root = ToPath(folder);
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
    // Subfolders are entered but not listed themselves. Paths are relative to `folder`, such as
    // "a/b.txt".
    if (it->is_regular_file(error)) paths.push_back(ToText(it->path().lexically_relative(root)));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool Files::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(ToPath(path), error);
  // `create_directories` also returns false for a folder that was there already, so the outcome is
  // checked instead.
  return IsFolder(path);
}

bool Files::Copy(const std::string& from, const std::string& to) {
  // Holds the whole file in memory, and leaves `to` untouched if reading fails.
  const std::optional<std::string> contents = ReadAll(from);
  return contents && ReplaceSafely(to, *contents);
}

bool Files::Rename(const std::string& from, const std::string& to) {
  if (!Allowed(FileCall::Rename, to)) return false;
  std::error_code error;
  fs::rename(ToPath(from), ToPath(to), error);
  return !error;
}

bool Files::Delete(const std::string& path) {
  std::error_code error;
  // Removing a missing file is no error, so the answer is true then too.
  fs::remove(ToPath(path), error);
  return !error;
}

bool Files::DeleteFolder(const std::string& path) {
  std::error_code error;
  fs::remove_all(ToPath(path), error);
  return !error;
}

bool Files::ReplaceSafely(const std::string& path, std::string_view contents) {
  // Lies in the target's own folder, since a rename cannot in general cross file systems.
  const std::string temporary = path + ".tmp";
  // Until the rename succeeds the old file stays whole. After a failure only the temporary file is
  // removed.
  if (!WriteTemporary(temporary, path, contents) || !Rename(temporary, path)) {
    Delete(temporary);
    return false;
  }
  // The contents were flushed before the rename; this flushes the folder entry that the rename
  // changed.
  OperatingSystem::FlushFolder(ToText(ToPath(path).parent_path()));
  return true;
}

std::string Files::ExecutableFolder() { return AdoptFolder(SDL_GetBasePath()); }

std::string Files::UserDataFolder() { return AdoptFolder(SDL_GetPrefPath("", "Hedgelight")); }

std::string Files::MakeTemporaryFolder() {
  std::error_code error;
  const fs::path parent = fs::temp_directory_path(error);
  std::random_device random;
  while (!error) {
    const fs::path folder = parent / Format("hedgelight-{:08x}", random());
    // An existing name gives false without an error, and the loop draws another number. A real
    // error ends it and gives an empty string.
    if (fs::create_directory(folder, error)) return ToText(folder);
  }
  return {};
}

// Keeps the predicate it replaces, so failures can be nested. They must end in the reverse order
// of their making, or a stale predicate comes back.
FileFailure::FileFailure(Predicate fails)
    : previous_(std::exchange(injectedFailure, std::move(fails))) {}

// Fails every call of one kind, whatever the path.
FileFailure::FileFailure(FileCall call)
    : FileFailure([call](FileCall made, const std::string&) { return made == call; }) {}

FileFailure::~FileFailure() { injectedFailure = std::move(previous_); }

}  // namespace hedgelight
