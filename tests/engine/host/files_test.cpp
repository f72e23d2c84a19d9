/*
 * Checks on a real temporary folder that replacing a file is all or nothing and that listing and
 * reading tell missing, empty and wrong kinds of path apart.
 */
#include "engine/host/files.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace hedgelight {
namespace {

using Names = std::vector<std::string>;

TEST(FilesTest, AReplacementThatFailsAtAnyCallLeavesTheOldFileAndNothingElse) {
  const TemporaryFolder folder;
  ASSERT_TRUE(Files::ReplaceSafely(folder / "säve", "old"));
  for (const FileCall call :
       {FileCall::Open, FileCall::Write, FileCall::Flush, FileCall::Close, FileCall::Rename}) {
    // Makes the given call fail until the end of the pass, so the replacement after the loop can
    // succeed.
    const FileFailure failure(call);
    EXPECT_FALSE(Files::ReplaceSafely(folder / "säve", "new"));
    EXPECT_EQ(Files::ReadAll(folder / "säve"), "old");
    // Nothing but the old file may be listed, so a half-written helper file would be caught here.
    EXPECT_EQ(Files::List(folder.path), Names{"säve"});
  }
  const std::string large(100'000, '\0');
  EXPECT_TRUE(Files::ReplaceSafely(folder / "säve", large));
  EXPECT_EQ(Files::ReadAll(folder / "säve"), large);
}

TEST(FilesTest, ListsInOrderAndReportsWhatIsMissing) {
  const TemporaryFolder folder;
  ASSERT_TRUE(Files::CreateFolder(folder / "b/c"));
  for (const char* name : {"z", "b/c/d", "a"}) ASSERT_TRUE(Files::ReplaceSafely(folder / name, ""));

  // The plain list names folders and stays on one level, while the recursive one gives only files,
  // with paths relative to the start.
  EXPECT_EQ(Files::List(folder.path), (Names{"a", "b", "z"}));
  EXPECT_EQ(Files::ListRecursive(folder.path), (Names{"a", "b/c/d", "z"}));
  EXPECT_EQ(Files::ListRecursive(folder / "missing"), Names{});
  // An empty file yields an empty text, a folder yields no value at all.
  EXPECT_EQ(Files::ReadAll(folder / "a"), "");
  EXPECT_FALSE(Files::ReadAll(folder / "b"));
  EXPECT_FALSE(Files::ReplaceSafely(folder / "missing/file", "text"));
  EXPECT_FALSE(Files::CreateFolder(folder / "a"));
}

}  // namespace
}  // namespace hedgelight
