// GoogleTest's usual main, with one difference: a run in which every test
// that ran was skipped ends with 77, so that CTest counts the group as
// skipped. A group with one skipped and one failed test still fails, and a
// group with one skipped and one passed test passes.
#include <gtest/gtest.h>

namespace {

constexpr int kAllSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  const testing::UnitTest& run = *testing::UnitTest::GetInstance();
  if (result == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
    return kAllSkipped;
  return result;
}
