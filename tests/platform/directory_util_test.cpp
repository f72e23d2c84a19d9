/*
 * Copies files between temporary folders and checks the result on disk, along with the errors for
 * a missing source and a failing write.
 */
#include "platform/directory_util.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace hedgelight {
namespace {

TEST(DirectoryUtilTest, CopiesOverFilesButLeavesSubfoldersBehind) {
  const TemporaryFolder from, to;
  Files::CreateFolder(from / "inner");
  Files::ReplaceSafely(from / "inner/deep", "deep");
  // The first round has to create both levels of a/b, and the second has to replace the file that
  // the first one left there.
  for (const char* text : {"old", "new"}) {
    Files::ReplaceSafely(from / "file", text);
    DirectoryUtil::CopyFiles(from.path, to / "a/b");
    EXPECT_EQ(Files::ReadAll(to / "a/b/file"), text);
  }
  EXPECT_EQ(Files::List(to / "a/b"), std::vector<std::string>{"file"});
}

TEST(DirectoryUtilTest, AMissingSourceOrAFailedCopyThrows) {
  const TemporaryFolder from, to;
  EXPECT_THROW(DirectoryUtil::CopyFiles(from / "missing", to / "new"), DirectoryNotFound);
  // The source is checked before the target is created, so a failed call leaves no empty folder.
  EXPECT_FALSE(Files::Exists(to / "new"));

  Files::ReplaceSafely(from / "file", "text");
  // Made only after the source file is written, since it makes writes fail while it is in scope.
  const FileFailure failure(FileCall::Write);
  EXPECT_THROW(DirectoryUtil::CopyFiles(from.path, to.path), std::runtime_error);
}

}  // namespace
}  // namespace hedgelight
