// An install onto a disk too small for the payload: each file is written
// whole or reported with a disk-full code, nothing cut short stays behind,
// and the installer still finishes and closes as usual.
#include <numeric>
#include <set>

#include "disk.h"
#include "expected_install.h"
#include "install_test.h"
#include "small_disk.h"
#include "texts.h"

namespace {

class FullDisk : public InstallTest {
 protected:
  void SetUp() override {
    InstallTest::SetUp();
    std::optional<std::wstring> root = SmallDiskRoot();
    if (!root) GTEST_SKIP() << kNoSmallDisk;
    ULARGE_INTEGER size{};
    Require(GetDiskFreeSpaceExW(root->c_str(), nullptr, &size, nullptr), "cannot measure the small disk");
    Require(size.QuadPart < PayloadLength(), "the small disk holds the whole payload");
    for (const std::wstring& name : FolderEntries(*root)) RemoveTree(*root + name);
    folder_ = *root + L"Vantrelkit\\";
  }

  static uint64_t PayloadLength() {
    return std::accumulate(kPayloadFiles.begin(), kPayloadFiles.end(), uint64_t{0},
                           [](uint64_t sum, const PayloadFile& file) { return sum + file.length; });
  }

  std::wstring folder_;
};

TEST_F(FullDisk, EachFileIsWrittenWholeOrReportedAndTheInstallerClosesCleanly) {
  InstallInto(folder_, false);

  // The log of a full install, but that a file step may end in a failure
  // line with a disk-full code instead.
  const std::vector<std::wstring> log = LogMessages();
  const std::vector<std::wstring> expected = ExpectedInstallLog(folder_, InstallRound::First, false);
  ASSERT_EQ(log.size(), expected.size()) << "other lines than the steps' start and end";
  EXPECT_TEXT_EQ(log[0], expected[0]);
  EXPECT_TEXT_EQ(log[1], expected[1]);
  std::set<std::wstring> failed;
  for (size_t step = 0; step < kLoggedSteps.size(); ++step) {
    const LoggedStep& row = kLoggedSteps[step];
    const size_t start = 2 + 2 * step;
    SCOPED_TRACE(Utf8(row.target));
    EXPECT_TEXT_EQ(log[start], expected[start]);
    const std::wstring& end = log[start + 1];
    if (end == expected[start + 1]) continue;
    failed.insert(row.target);
    const std::wstring path = folder_ + row.target;
    EXPECT_EQ(row.kind, StepKind::File) << "only a file needs the space";
    EXPECT_TRUE(end == FailureLine(path, ERROR_DISK_FULL) || end == FailureLine(path, ERROR_HANDLE_DISK_FULL))
        << Utf8(end);
    EXPECT_FALSE(PathExists(path)) << "a cut-short file is left";
  }
  ExpectPayloadFiles(folder_, failed);

  // The disk fills at the font; the space of its cut-short copy goes back
  // to the small files after it.
  EXPECT_TRUE(failed.contains(L"PingFang Medium.ttf"));
  EXPECT_FALSE(failed.contains(L"背景音乐\\提示.txt"));
  EXPECT_FALSE(failed.contains(L"Mirelsong\\Config.ini"));

  GoToFinishPage();
  ExpectFinishLabel(false);
  ClickCaptionButton(MainWindow(), kMainCloseButton);
  EXPECT_EQ(WaitForExitCode(), 0u);
}

}  // namespace
