/*
 * Keeps the save in a named block of platform storage and judges what comes back. BeginRead and
 * BeginWrite start requests that finish later, and FinishRead takes a completed read, undoes the
 * reversal made by Encode and checks the document. Encode and FinishRead must therefore change
 * together.
 */
#include "core/save/save_block.h"

#include <algorithm>

#include "engine/host/log.h"
#include "engine/host/utf8.h"
#include "platform/online_services_manager.h"

namespace hedgelight {
namespace {

constexpr char kBlockName[] = "save";

SaveStorageService& Storage() { return *OnlineServicesManager::Instance()->SaveStorage; }

// The result may be null; callers here pass it on to the storage service as it is.
SharedUser SignedInUser() {
  SharedUser user = OnlineServicesManager::Instance()->UserAccount->GetUser();
  if (!user) Log::Info("Nobody is signed in to own the save");
  return user;
}

// A character outside ASCII becomes one question mark however many bytes it had: "aé" is stored as
// "?a".
std::string Encode(std::string_view text) {
  std::string bytes;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = Utf8::Next(text, offset);
    bytes += character <= 0x7F ? static_cast<char>(character) : '?';
  }
  std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

bool BlockExists(const std::string& name) { return Storage().Exists(SignedInUser(), name).Success; }

// The copy is written before the original is deleted, so a failed write leaves the damaged block
// in place. A failed delete also returns false, even though the copy then exists.
bool MoveAside(const std::string& bytes) {
  const SharedUser user = SignedInUser();
  return Storage().Write(user, NameForDamagedSave(kBlockName, BlockExists), bytes).Success &&
         Storage().Delete(user, kBlockName).Success;
}

}  // namespace

bool SaveBlock::IsStorageBusy() { return Storage().IsBusy(); }

void SaveBlock::BeginRead() { Storage().ReadAsync(SignedInUser(), kBlockName); }

void SaveBlock::BeginWrite(std::string_view text) {
  Storage().WriteAsync(SignedInUser(), kBlockName, Encode(text));
}

LoadedSave SaveBlock::FinishRead(const StorageOperation& read) {
  using enum LoadedSave::Outcome;
  // A refused request says nothing about what is stored.
  if (read.Kind != StorageOperationKind::Read) return {Unreadable};
  // With no data, a block that still exists must be protected from overwriting, while an absent
  // one just means a first start.
  if (!read.Data) return {BlockExists(kBlockName) ? Unreadable : Missing};

  std::string text = read.DataAsText();
  std::reverse(text.begin(), text.end());
  if (IsSaveDocument(text)) return {Loaded, std::move(text)};
  return {MoveAside(*read.Data) ? SetAside : Unreadable};
}

}  // namespace hedgelight
