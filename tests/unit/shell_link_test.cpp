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

// The header size and the shell link's class id open every .lnk file.
bool IsShellLink(const std::string& bytes) {
  static const std::string kHeader("\x4C\0\0\0\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46", 20);
  return bytes.compare(0, kHeader.size(), kHeader) == 0;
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
    Text path = SpecialFolderPath(folder).path;
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '\\');
  }
}

// The code comes from the system's answer, not from a code some earlier
// call left behind.
TEST(SpecialFolderPath, SaysWhyTheSystemCannotGiveAFolder) {
  constexpr int kNoSuchFolder = 0xff;
  SetLastError(ERROR_ACCESS_DENIED);
  SpecialFolder folder = SpecialFolderPath(kNoSuchFolder);
  EXPECT_TRUE(folder.path.empty());
  EXPECT_EQ(folder.error, static_cast<unsigned long>(ERROR_INVALID_PARAMETER));
}

}  // namespace
