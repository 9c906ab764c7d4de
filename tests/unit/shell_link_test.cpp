#include <gtest/gtest.h>

#include "scratch_folder.h"
#include "shell_link.h"
#include "threads.h"

namespace {

TEST(ShortcutFileName, AddsLnkOnlyWhenTheNameHoldsNoDot) {
  struct Case {
    Text name;
    Text file;
  };
  const Case cases[] = {
      {"C:\\Users\\a\\Desktop\\Vantrelkit", "C:\\Users\\a\\Desktop\\Vantrelkit.lnk"},
      {"C:\\Tools.v2\\查毒连接", "C:\\Tools.v2\\查毒连接"},
      {"D:\\软件\\查毒连接", "D:\\软件\\查毒连接.lnk"},
      {"Vantrelkit", "Vantrelkit.lnk"},
  };
  for (const Case& testCase : cases) EXPECT_EQ(ShortcutFileName(testCase.name), testCase.file);
}

bool IsShellLink(const std::string& bytes) {
  static const unsigned char kHeader[] = {0x4C, 0, 0, 0, 0x01, 0x14, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
  return bytes.size() > sizeof kHeader && std::equal(std::begin(kHeader), std::end(kHeader), bytes.begin());
}

TEST(CreateShortcut, SavesALinkAndReplacesAnOldFile) {
  ComApartment com;
  ScratchFolder folder;
  folder.WriteFile("程序.lnk", "not a link");
  EXPECT_TRUE(CreateShortcut(folder.Path() + "程序", "C:\\Program Files\\Vantrelkit\\Vantrelkit.exe").done);
  EXPECT_TRUE(IsShellLink(folder.ReadFile("程序.lnk")));
  EXPECT_TRUE(CreateShortcut(folder.Path() + "a.b", "http://scan.vantrel.example/report/0").done);
  EXPECT_TRUE(IsShellLink(folder.ReadFile("a.b")));
}

TEST(CreateShortcut, ReportsAMissingFolder) {
  ComApartment com;
  ScratchFolder folder;
  OpResult result = CreateShortcut(folder.Path() + "missing\\Vantrelkit", "C:\\x.exe");
  EXPECT_FALSE(result.done);
  EXPECT_EQ(static_cast<long>(result.error), ERROR_PATH_NOT_FOUND);
}

TEST(SpecialFolderPath, EndsInABackslash) {
  for (int folder : {kDesktopFolder, kProgramsFolder, kAppDataFolder}) {
    Text path = SpecialFolderPath(folder);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '\\');
  }
}

}  // namespace
