#pragma once

#include <optional>

#include "platform/services/platform_user_id.h"

namespace hedgelight {

enum class StorageOperationKind { None, Write, Read, Delete, Exists };

std::string_view ToString(StorageOperationKind kind);

/// Raw bytes, or nothing.
using StorageBytes = std::optional<std::string>;

/// The outcome of one request. A refused one keeps every default.
struct StorageOperation {
  SharedUser User = PlatformUserId::Create();
  StorageOperationKind Kind = StorageOperationKind::None;
  std::string FileName;
  StorageBytes Data;  ///< Only after a read that succeeded.
  bool Success = false;

  std::string Describe() const;
  /// `Data` as 7-bit text, with a question mark for each other byte.
  std::string DataAsText() const;
};

using StorageOperationHandler = Signal<const StorageOperation&>;

/// Keeps named blocks of bytes for a user. A request is refused while the service is disabled, or
/// if it lacks its user, its name or the bytes to write.
class SaveStorageService : public PlatformService {
 public:
  static constexpr int kId = 9;
  static constexpr std::string_view kName = "Save storage";
  static std::unique_ptr<SaveStorageService> Create();

  StorageOperationHandler WriteCompleted;
  StorageOperationHandler ReadCompleted;
  StorageOperationHandler DeleteCompleted;
  StorageOperationHandler ExistsCompleted;

  /// These run at once, busy or not.
  StorageOperation Write(const SharedUser& user, const std::string& name, StorageBytes bytes);
  StorageOperation Read(const SharedUser& user, const std::string& name);
  StorageOperation Delete(const SharedUser& user, const std::string& name);
  StorageOperation Exists(const SharedUser& user, const std::string& name);

  /// These run at once, and are refused while busy.
  StorageOperation GuardedWrite(const SharedUser& user, const std::string& name,
                                StorageBytes bytes);
  StorageOperation GuardedRead(const SharedUser& user, const std::string& name);
  StorageOperation GuardedDelete(const SharedUser& user, const std::string& name);
  StorageOperation GuardedExists(const SharedUser& user, const std::string& name);

  /// These run on a worker thread and raise their event on the main thread, once the service is
  /// free again. While busy they are dropped without an event.
  void WriteAsync(const SharedUser& user, const std::string& name, StorageBytes bytes);
  void ReadAsync(const SharedUser& user, const std::string& name);
  void DeleteAsync(const SharedUser& user, const std::string& name);
  void ExistsAsync(const SharedUser& user, const std::string& name);

  bool IsBusy() const { return busy_; }
  /// Blocks until the request under way has completed, and any that its handlers make.
  void WaitUntilIdle();

  std::string Describe() const override;

 protected:
  /// Main thread, around each guarded or asynchronous request.
  virtual void BeginOperation(StorageOperationKind) {}
  virtual void EndOperation(StorageOperationKind) {}

  /// Any thread. One that throws has failed.
  virtual StorageOperation WriteData(const SharedUser& user, const std::string& name,
                                     std::string_view bytes);
  virtual StorageOperation ReadData(const SharedUser& user, const std::string& name);
  virtual StorageOperation DeleteData(const SharedUser& user, const std::string& name);
  virtual StorageOperation DataExists(const SharedUser& user, const std::string& name);

  /// Waits for the worker and raises nothing. A subclass calls it as it is destroyed, since the
  /// worker may be inside one of its hooks.
  void AbandonJob() { job_.reset(); }

 private:
  struct Request;
  struct Job;

  StorageOperation Run(const Request& request);
  StorageOperation CallHook(const Request& request);
  StorageOperation RunGuarded(const Request& request);
  void RunAsync(Request request);
  void CompleteJob();
  bool Acquire(StorageOperationKind kind);
  void Release(StorageOperationKind kind);
  StorageOperationHandler& CompletionOf(StorageOperationKind kind);

  bool busy_ = false;
  std::shared_ptr<Job> job_;  ///< The asynchronous request under way.
};

}  // namespace hedgelight
