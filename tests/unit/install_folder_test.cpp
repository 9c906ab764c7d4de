#include <gtest/gtest.h>

#include "install_folder.h"

namespace {

struct FolderCase {
  Text browsed;
  Text installFolder;
};

// Only a text whose last two bytes are ":\" counts as a drive root.
const FolderCase kCases[] = {
    {"C:\\", "C:\\Vantrelkit\\"},
    {"D:\\", "D:\\Vantrelkit\\"},
    {"C:\\a", "C:\\a\\Vantrelkit\\"},
    {"\\\\server\\share", "\\\\server\\share\\Vantrelkit\\"},
    {"D:\\Vantrelkit", "D:\\Vantrelkit\\Vantrelkit\\"},
    {"D:\\软件", "D:\\软件\\Vantrelkit\\"},
    {"E:\\工具\\表", "E:\\工具\\表\\Vantrelkit\\"},
};

TEST(ComposeInstallFolder, AppendsTheProductFolderOnce) {
  for (const FolderCase& testCase : kCases)
    EXPECT_EQ(ComposeInstallFolder(testCase.browsed), testCase.installFolder) << testCase.browsed;
}

}  // namespace
