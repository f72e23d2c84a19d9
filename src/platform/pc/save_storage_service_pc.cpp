/*
 * Carries out the four storage operations on files under `DataPath`. `SaveStorageService` calls
 * them through the protected hooks, on the caller's thread or on its worker. The user is copied
 * into the result but has no part in the path, so two users who write the same name share one
 * file.
 */
#include "platform/pc/save_storage_service_pc.h"

#include "engine/host/application.h"
#include "engine/host/base64.h"
#include "engine/host/files.h"

namespace hedgelight {

SaveStorageServicePc::SaveStorageServicePc() : DataPath(Application::persistentDataPath()) {}

// The wait comes first because a worker that has not yet tested `IsEnabled` would otherwise skip
// its request.
void SaveStorageServicePc::Disable() {
  WaitUntilIdle();
  PcService::Disable();
}

// With the folder "/data", the name "slot1" gives "/data/slot1.block".
std::string SaveStorageServicePc::PathOf(const std::string& name) const {
  return DataPath + "/" + name + ".block";
}

StorageOperation SaveStorageServicePc::WriteFile(const SharedUser& user, const std::string& name,
                                                 std::string_view bytes) const {
  const bool written = Files::ReplaceSafely(PathOf(name), Base64::Encode(bytes));
  return {.User = user, .Kind = StorageOperationKind::Write, .FileName = name, .Success = written};
}

// `Success` follows `Data`, which stays without a value when the file cannot be read.
StorageOperation SaveStorageServicePc::ReadFile(const SharedUser& user,
                                                const std::string& name) const {
  StorageOperation read{.User = user, .Kind = StorageOperationKind::Read, .FileName = name};
  if (const auto text = Files::ReadAll(PathOf(name))) read.Data = Base64::Decode(*text);
  read.Success = read.Data.has_value();
  return read;
}

// Deleting a file that does not exist counts as a failure.
StorageOperation SaveStorageServicePc::DeleteFile(const SharedUser& user,
                                                  const std::string& name) const {
  const bool deleted = Files::Exists(PathOf(name)) && Files::Delete(PathOf(name));
  return {.User = user, .Kind = StorageOperationKind::Delete, .FileName = name, .Success = deleted};
}

StorageOperation SaveStorageServicePc::FileExists(const SharedUser& user,
                                                  const std::string& name) const {
  const bool exists = Files::Exists(PathOf(name));
  return {.User = user, .Kind = StorageOperationKind::Exists, .FileName = name, .Success = exists};
}

}  // namespace hedgelight
