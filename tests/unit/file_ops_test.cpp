#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "file_ops.h"
#include "scratch_folder.h"
#include "small_disk.h"

namespace {

// A byte set laid out as the build lays one: counts, then the bytes.
struct SmallByteSet {
  ByteSet header;
  char bytes[8];
};
const SmallByteSet kFourBytes{{1, 4}, "abcd"};
const SmallByteSet kEmpty{{1, 0}, ""};

// A byte set of any length, laid out the same way.
class LargeByteSet {
 public:
  explicit LargeByteSet(uint32_t length) : words_(2 + (length + 3) / 4) {
    words_[0] = 1;
    words_[1] = length;
  }
  const ByteSet& Get() const { return *reinterpret_cast<const ByteSet*>(words_.data()); }

 private:
  std::vector<uint32_t> words_;
};

TEST(FileExists, FindsFilesAndFoldersButNotNamesEndingInASeparator) {
  ScratchFolder folder;
  folder.WriteFile("file.txt", "x");
  CreateFolder(folder.Path() + "sub");
  struct Case {
    Text name;
    bool exists;
  };
  const Case cases[] = {
      {"file.txt", true}, {"sub", true}, {"sub\\", false}, {"sub/", false},
      {"missing.txt", false}, {"*.txt", false}, {"file.tx?", false},
  };
  for (const Case& testCase : cases) EXPECT_EQ(FileExists(folder.Path() + testCase.name), testCase.exists) << testCase.name;
  EXPECT_FALSE(FileExists(""));
}

TEST(CreateFolder, MakesOneLevelOnly) {
  ScratchFolder folder;
  EXPECT_TRUE(CreateFolder(folder.Path() + "背景音乐/").done);
  EXPECT_TRUE(FolderExists(folder.Path() + "背景音乐"));
  OpResult again = CreateFolder(folder.Path() + "背景音乐\\");
  EXPECT_FALSE(again.done);
  EXPECT_EQ(static_cast<long>(again.error), ERROR_ALREADY_EXISTS);
  OpResult deep = CreateFolder(folder.Path() + "a\\b\\");
  EXPECT_FALSE(deep.done);
  EXPECT_EQ(static_cast<long>(deep.error), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(CreateFolder("").done);
}

TEST(WriteBytesToFile, LeavesExactlyTheBytes) {
  ScratchFolder folder;
  folder.WriteFile("long.txt", "a much longer old content");
  EXPECT_TRUE(WriteBytesToFile(folder.Path() + "long.txt", kFourBytes.header).done);
  EXPECT_EQ(folder.ReadFile("long.txt"), "abcd");
  folder.WriteFile("empty.txt", "old");
  EXPECT_TRUE(WriteBytesToFile(folder.Path() + "empty.txt", kEmpty.header).done);
  EXPECT_EQ(folder.ReadFile("empty.txt"), "");
  EXPECT_TRUE(WriteBytesToFile(folder.Path() + "提示.txt", kFourBytes.header).done);
  EXPECT_EQ(folder.ReadFile("提示.txt"), "abcd");
}

TEST(WriteBytesToFile, ReportsWhyItCouldNotWrite) {
  ScratchFolder folder;
  OpResult noFolder = WriteBytesToFile(folder.Path() + "missing\\x.txt", kFourBytes.header);
  EXPECT_FALSE(noFolder.done);
  EXPECT_EQ(static_cast<long>(noFolder.error), ERROR_PATH_NOT_FOUND);

  folder.WriteFile("held.txt", "old");
  HANDLE held = CreateFileW(WideFromGbk(folder.Path() + "held.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  OpResult inUse = WriteBytesToFile(folder.Path() + "held.txt", kFourBytes.header);
  CloseHandle(held);
  EXPECT_FALSE(inUse.done);
  EXPECT_EQ(static_cast<long>(inUse.error), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(folder.ReadFile("held.txt"), "old");
  EXPECT_FALSE(WriteBytesToFile("", kFourBytes.header).done);
}

// A write larger than the free space: the system may return a short count
// with no code at all, and opening over an older file leaves a stale one. The
// result still says the disk is full, and no cut-short file is left.
TEST(WriteBytesToFileOnASmallDisk, FailsWithADiskFullCodeAndLeavesNoFile) {
  std::optional<std::wstring> root = SmallDiskRoot();
  if (!root) GTEST_SKIP() << kNoSmallDisk;
  ULARGE_INTEGER free{};
  ASSERT_TRUE(GetDiskFreeSpaceExW(root->c_str(), &free, nullptr, nullptr));
  ASSERT_LT(free.QuadPart, 64u << 20) << "not a small disk";
  const LargeByteSet tooLarge(static_cast<uint32_t>(free.QuadPart) + (1 << 20));
  struct Case {
    const char* name;
    bool olderFile;
  };
  for (const Case& testCase : {Case{"a new file", false}, Case{"over an older file", true}}) {
    SCOPED_TRACE(testCase.name);
    const Text path = GbkFromWide(*root) + "太大.bin";
    if (testCase.olderFile) std::ofstream(std::filesystem::path(WideFromGbk(path)), std::ios::binary) << "old";
    OpResult result = WriteBytesToFile(path, tooLarge.Get());
    EXPECT_FALSE(result.done);
    EXPECT_TRUE(IsDiskFullCode(result.error)) << "code " << result.error;
    EXPECT_FALSE(FileExists(path)) << "a cut-short file is left";
    RemoveFile(path);
  }
}

TEST(RemoveFile, DeletesFilesOnly) {
  ScratchFolder folder;
  folder.WriteFile("x.txt", "x");
  CreateFolder(folder.Path() + "sub");
  EXPECT_TRUE(RemoveFile(folder.Path() + "x.txt").done);
  EXPECT_FALSE(FileExists(folder.Path() + "x.txt"));
  EXPECT_FALSE(RemoveFile(folder.Path() + "x.txt").done);
  EXPECT_FALSE(RemoveFile(folder.Path() + "sub").done);
  EXPECT_TRUE(FolderExists(folder.Path() + "sub"));
}

}  // namespace
