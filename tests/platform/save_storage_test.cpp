/*
 * Tests the PC save storage on real files, through its blocking calls and the asynchronous ones
 * that a worker thread serves. The fixture appends each completion to `completed`, and Await steps
 * frames until the storage is idle, then returns the entry that came in. A test therefore awaits
 * one request before it starts the next, unless the overlap is what it checks.
 */
#include <chrono>
#include <thread>

#include "engine/host/files.h"
#include "platform/pc/save_storage_service_pc.h"
#include "support/services_test.h"

namespace hedgelight {
namespace {

using Kind = StorageOperationKind;

class SaveStorageTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    services->Init();
    storage = services->GetServiceAs<SaveStorageServicePc>();
    user = services->UserAccount->GetUser();
    for (auto* event : {&storage->WriteCompleted, &storage->ReadCompleted,
                        &storage->DeleteCompleted, &storage->ExistsCompleted}) {
      event->Subscribe(this, [this](const StorageOperation& operation) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        completed.push_back(operation);
      });
    }
  }

  /// Steps frames until the request under way completes.
  StorageOperation Await() {
    // The request's completion will land at this index, so Await must be called before a frame
    // delivers it. If none has come when the loop ends, at() throws and the test fails instead of
    // hanging.
    const std::size_t before = completed.size();
    for (int frame = 0; frame < 20'000 && storage->IsBusy(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    return completed.at(before);
  }

  const std::thread::id mainThread = std::this_thread::get_id();
  SaveStorageServicePc* storage = nullptr;
  SharedUser user;
  std::vector<StorageOperation> completed;
};

TEST_F(SaveStorageTest, ABlockIsKeptAsBase64UntilDeleted) {
  EXPECT_EQ(storage->GuardedWrite(user, "slot", "ab\xFF").DataAsText(), kNoneMarker);
  // The bytes 61 62 FF split into the six-bit values 24, 22, 11 and 63, which Base64 writes as
  // YWL/. Three bytes fill four characters exactly, so there is no padding.
  EXPECT_EQ(Files::ReadAll(storage->PathOf("slot")), "YWL/");
  EXPECT_TRUE(storage->GuardedExists(user, "slot").Success);
  const StorageOperation read = storage->GuardedRead(user, "slot");
  EXPECT_EQ(read.Data, "ab\xFF");
  EXPECT_EQ(read.DataAsText(), "ab?");

  EXPECT_TRUE(storage->GuardedDelete(user, "slot").Success);
  EXPECT_FALSE(storage->Delete(user, "slot").Success);
  EXPECT_FALSE(storage->Exists(user, "slot").Success);
  EXPECT_FALSE(storage->Read(user, "slot").Success);
}

TEST_F(SaveStorageTest, AnIncompleteRequestOrADisabledServiceStoresNothing) {
  EXPECT_EQ(storage->Write(nullptr, "slot", "x").Kind, Kind::None);
  EXPECT_EQ(storage->Write(user, "", "x").Kind, Kind::None);
  EXPECT_EQ(storage->Write(user, "slot", std::nullopt).Kind, Kind::None);
  storage->Disable();
  storage->WriteAsync(user, "slot", "x");
  EXPECT_EQ(Await().Kind, Kind::None);
  EXPECT_FALSE(Files::Exists(storage->PathOf("slot")));
}

TEST_F(SaveStorageTest, AWorkerServesOneRequestAtATime) {
  std::thread::id writer;
  // Returns false so that no call fails: it only notes which thread does the writing.
  const FileFailure spy([&](FileCall call, const std::string&) {
    if (call == FileCall::Write) writer = std::this_thread::get_id();
    return false;
  });
  storage->WriteAsync(user, "slot", "first");
  // Comes while the first write is under way, so it is refused without a completion. That is why
  // the read below finds "first" and the final count is 4: one write, read, delete and exists.
  storage->WriteAsync(user, "slot", "dropped");
  EXPECT_EQ(storage->GuardedRead(user, "slot").Kind, Kind::None);
  EXPECT_TRUE(Await().Success);
  EXPECT_NE(writer, mainThread);

  storage->ReadAsync(user, "slot");
  EXPECT_EQ(Await().Data, "first");
  storage->DeleteAsync(user, "slot");
  EXPECT_TRUE(Await().Success);
  storage->ExistsAsync(user, "slot");
  EXPECT_FALSE(Await().Success);
  EXPECT_EQ(completed.size(), 4u);
}

TEST_F(SaveStorageTest, AFailedWriteSaysSoAndKeepsTheOldBlock) {
  storage->Write(user, "slot", "old");
  // One fails just the flush, the other throws from the first file call it sees. Both must end as
  // a completed Write without success.
  const FileFailure::Predicate failures[] = {
      [](FileCall call, const std::string&) { return call == FileCall::Flush; },
      [](FileCall, const std::string&) -> bool { throw std::runtime_error("disk on fire"); }};
  for (const auto& fails : failures) {
    const FileFailure failure(fails);
    storage->WriteAsync(user, "slot", "new");
    const StorageOperation write = Await();
    EXPECT_EQ(write.Kind, Kind::Write);
    EXPECT_FALSE(write.Success);
  }
  EXPECT_EQ(storage->GuardedRead(user, "slot").Data, "old");
}

TEST_F(SaveStorageTest, AFileThatIsNotBase64FailsToRead) {
  Files::ReplaceSafely(storage->PathOf("slot"), "not Base64!");
  storage->ReadAsync(user, "slot");
  const StorageOperation read = Await();
  EXPECT_EQ(read.Kind, Kind::Read);
  EXPECT_FALSE(read.Success || read.Data);
}

TEST_F(SaveStorageTest, ShuttingDownWaitsForAWriteAndForOneThatItsHandlerStarts) {
  storage->WriteCompleted.Subscribe(this, [&](const StorageOperation&) {
    // Counts on the fixture's handler having run first: the size is then 1 after the first write
    // and 2 after the second, so the chain stops at two.
    if (completed.size() == 1) storage->WriteAsync(user, "slot", "cba");
  });
  storage->WriteAsync(user, "slot", "first");
  services->Shutdown();
  EXPECT_EQ(Files::ReadAll(storage->PathOf("slot")), "Y2Jh");

  // The completions that the workers posted arrive after their service is gone.
  services = OnlineServicesManager::Instance();
  Step();
  EXPECT_EQ(completed.size(), 2u);
}

}  // namespace
}  // namespace hedgelight
