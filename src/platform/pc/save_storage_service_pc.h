#pragma once

#include "platform/pc/pc_service.h"
#include "platform/services/save_storage_service.h"

namespace hedgelight {

/// Keeps each block as a file of Base64 text, which all users share.
class SaveStorageServicePc : public PcService<SaveStorageService> {
 public:
  SaveStorageServicePc();
  ~SaveStorageServicePc() override { AbandonJob(); }

  std::string DataPath;  ///< The player's folder: the game's own may be read-only.

  /// Lets a request under way finish first, so that quitting loses no save.
  void Disable() override;

  std::string PathOf(const std::string& name) const;
  StorageOperation WriteFile(const SharedUser& user, const std::string& name,
                             std::string_view bytes) const;
  StorageOperation ReadFile(const SharedUser& user, const std::string& name) const;
  StorageOperation DeleteFile(const SharedUser& user, const std::string& name) const;
  StorageOperation FileExists(const SharedUser& user, const std::string& name) const;

 protected:
  StorageOperation WriteData(const SharedUser& user, const std::string& name,
                             std::string_view bytes) override {
    return WriteFile(user, name, bytes);
  }
  StorageOperation ReadData(const SharedUser& user, const std::string& name) override {
    return ReadFile(user, name);
  }
  StorageOperation DeleteData(const SharedUser& user, const std::string& name) override {
    return DeleteFile(user, name);
  }
  StorageOperation DataExists(const SharedUser& user, const std::string& name) override {
    return FileExists(user, name);
  }
};

}  // namespace hedgelight
