/*
 * Runs storage requests in three ways: directly, guarded by a busy flag, or on a worker thread
 * under the same flag. All of them pass through `Run`, which checks the request, calls the
 * platform's hook and turns exceptions into a result. A background job is finished by
 * `CompleteJob`, called either from a posted task or from `WaitUntilIdle`. It joins the worker,
 * frees the flag and then emits the signal for that kind of operation.
 */
#include "platform/services/save_storage_service.h"

#include <algorithm>
#include <thread>

#include "engine/host/application.h"
#include "engine/host/log.h"
#include "platform/services/enum_name.h"

namespace hedgelight {

namespace {

using Kind = StorageOperationKind;

}  // namespace

// Holds its own name and a share of the user, so a worker does not depend on the caller's
// arguments staying alive.
struct SaveStorageService::Request {
  Kind kind;
  SharedUser user;
  std::string name;
  StorageBytes bytes;

  // A write also needs bytes, because `CallHook` dereferences them.
  bool IsComplete() const { return user && !name.empty() && (bytes || kind != Kind::Write); }
};

// The worker is declared last and so destroyed first. A `jthread` joins when destroyed, which
// keeps the request and result alive until the thread is done with them.
struct SaveStorageService::Job {
  Request request;
  StorageOperation result;  ///< The worker's until it is joined.
  std::jthread worker;
};

std::string_view ToString(StorageOperationKind kind) {
  return EnumName(kind, {"None", "Write", "Read", "Delete", "Exists"});
}

std::string StorageOperation::Describe() const {
  return Format("Operation {}, user: {}, file: {}, data: {}, success: {}", Kind, IdOf(User),
                FileName, DataAsText(), TrueOrFalse(Success));
}

std::string StorageOperation::DataAsText() const {
  std::string text = Data.value_or(std::string(kNoneMarker));
  std::replace_if(
      text.begin(), text.end(), [](unsigned char byte) { return byte > 127; }, '?');
  return text;
}

// Runs on the caller's thread and neither tests nor sets the busy flag. The guarded form is the
// one that takes turns with background jobs.
StorageOperation SaveStorageService::Write(const SharedUser& user, const std::string& name,
                                           StorageBytes bytes) {
  return Run({Kind::Write, user, name, std::move(bytes)});
}

StorageOperation SaveStorageService::Read(const SharedUser& user, const std::string& name) {
  return Run({Kind::Read, user, name});
}

StorageOperation SaveStorageService::Delete(const SharedUser& user, const std::string& name) {
  return Run({Kind::Delete, user, name});
}

StorageOperation SaveStorageService::Exists(const SharedUser& user, const std::string& name) {
  return Run({Kind::Exists, user, name});
}

StorageOperation SaveStorageService::GuardedWrite(const SharedUser& user, const std::string& name,
                                                  StorageBytes bytes) {
  return RunGuarded({Kind::Write, user, name, std::move(bytes)});
}

StorageOperation SaveStorageService::GuardedRead(const SharedUser& user, const std::string& name) {
  return RunGuarded({Kind::Read, user, name});
}

StorageOperation SaveStorageService::GuardedDelete(const SharedUser& user,
                                                   const std::string& name) {
  return RunGuarded({Kind::Delete, user, name});
}

StorageOperation SaveStorageService::GuardedExists(const SharedUser& user,
                                                   const std::string& name) {
  return RunGuarded({Kind::Exists, user, name});
}

void SaveStorageService::WriteAsync(const SharedUser& user, const std::string& name,
                                    StorageBytes bytes) {
  RunAsync({Kind::Write, user, name, std::move(bytes)});
}

void SaveStorageService::ReadAsync(const SharedUser& user, const std::string& name) {
  RunAsync({Kind::Read, user, name});
}

void SaveStorageService::DeleteAsync(const SharedUser& user, const std::string& name) {
  RunAsync({Kind::Delete, user, name});
}

void SaveStorageService::ExistsAsync(const SharedUser& user, const std::string& name) {
  RunAsync({Kind::Exists, user, name});
}

// Loops because a completion handler may start another job. It must not be called from the worker,
// which cannot join itself.
void SaveStorageService::WaitUntilIdle() {
  while (job_) CompleteJob();
}

std::string SaveStorageService::Describe() const {
  return Format("{}, busy: {}", DescribeState(kName), TrueOrFalse(busy_));
}

// The default hooks touch no storage and return an empty operation; a platform overrides those it
// supports.
StorageOperation SaveStorageService::WriteData(const SharedUser&, const std::string&,
                                               std::string_view) {
  return {};
}
StorageOperation SaveStorageService::ReadData(const SharedUser&, const std::string&) { return {}; }
StorageOperation SaveStorageService::DeleteData(const SharedUser&, const std::string&) {
  return {};
}
StorageOperation SaveStorageService::DataExists(const SharedUser&, const std::string&) {
  return {};
}

// A disabled service or an incomplete request gives a default result, which is still logged as
// finished.
StorageOperation SaveStorageService::Run(const Request& request) {
  StorageOperation result;
  if (IsEnabled() && request.IsComplete()) {
    Log::Info("{} requested by {}: {}", request.kind, request.user->Id, request.name);
    // On the worker thread an exception that escaped would end the program.
    try {
      result = CallHook(request);
    } catch (const std::exception& error) {
      Log::Error("{} of {} failed: {}", request.kind, request.name, error.what());
      // Fills in user, kind and name; the other fields keep their defaults.
      result = {request.user, request.kind, request.name};
    }
  }
  Log::Info("{} finished: {}", request.kind, result.Describe());
  return result;
}

StorageOperation SaveStorageService::CallHook(const Request& request) {
  switch (request.kind) {
    case Kind::Write:
      return WriteData(request.user, request.name, *request.bytes);
    case Kind::Read:
      return ReadData(request.user, request.name);
    case Kind::Delete:
      return DeleteData(request.user, request.name);
    default:
      return DataExists(request.user, request.name);
  }
}

// `Release` is reached even when a hook throws a standard exception, since `Run` catches it. A
// refused request returns a default result without reaching `Run`.
StorageOperation SaveStorageService::RunGuarded(const Request& request) {
  if (!Acquire(request.kind)) return {};
  StorageOperation result = Run(request);
  Release(request.kind);
  return result;
}

void SaveStorageService::RunAsync(Request request) {
  // A refused request emits no completion signal; the log line is its only trace.
  if (!Acquire(request.kind)) return;
  job_ = std::make_shared<Job>();
  job_->request = std::move(request);
  // The plain reference stays valid because the worker is joined before its `Job` is freed. The
  // thread holds a weak pointer, as with a shared one it might be the last owner and have to join
  // itself.
  job_->worker = std::jthread([this, &job = *job_, pending = std::weak_ptr(job_)] {
    job.result = Run(job.request);
    // By the time this runs the job may have been waited for, or the service destroyed.
    Application::Post([this, pending] {
      // If this job was already completed, its pointer has expired, and a newer job in `job_` is
      // left alone.
      if (!pending.expired()) CompleteJob();
    });
  });
}

void SaveStorageService::CompleteJob() {
  // Emptying `job_` first leaves room for a handler to start the next job.
  const std::shared_ptr<Job> job = std::move(job_);
  // The join must come before the result is read, as the worker may still be writing it.
  job->worker.join();
  // Freed before the signal, or a request made by a handler would be refused as busy.
  Release(job->request.kind);
  CompletionOf(job->request.kind).Emit(job->result);
}

// Each true result must be matched by a `Release` of the same kind. On false nothing has changed
// and `BeginOperation` has not run.
bool SaveStorageService::Acquire(StorageOperationKind kind) {
  if (busy_) {
    Log::Info("{} refused: storage is busy", kind);
    return false;
  }
  busy_ = true;
  BeginOperation(kind);
  return true;
}

void SaveStorageService::Release(StorageOperationKind kind) {
  // Runs while the flag is still set, so a guarded or background request made from here would be
  // refused.
  EndOperation(kind);
  busy_ = false;
}

// Returns a reference, so the caller emits the member signal that listeners joined.
StorageOperationHandler& SaveStorageService::CompletionOf(StorageOperationKind kind) {
  switch (kind) {
    case Kind::Write:
      return WriteCompleted;
    case Kind::Read:
      return ReadCompleted;
    case Kind::Delete:
      return DeleteCompleted;
    default:
      return ExistsCompleted;
  }
}

}  // namespace hedgelight
