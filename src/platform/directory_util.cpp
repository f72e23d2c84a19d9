/*
 * Copies the files of one folder into another, checking the source before the destination is
 * created, so a missing source leaves nothing behind.
 */
#include "platform/directory_util.h"

#include "engine/host/files.h"
#include "engine/host/format.h"

namespace hedgelight {

void DirectoryUtil::CopyFiles(const std::string& source, const std::string& destination) {
  if (!Files::IsFolder(source)) {
    throw DirectoryNotFound("No folder to copy from: " + Files::FullPath(source));
  }
  if (!Files::CreateFolder(destination)) throw std::runtime_error("Cannot create " + destination);

  for (const std::string& name : Files::List(source)) {
    const std::string from = Format("{}/{}", source, name);
    // Subfolders are skipped. Files copied before a failure stay in the destination.
    if (!Files::IsFolder(from) && !Files::Copy(from, Format("{}/{}", destination, name))) {
      throw std::runtime_error(Format("Cannot copy {} to {}", from, destination));
    }
  }
}

}  // namespace hedgelight
