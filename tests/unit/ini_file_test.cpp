#include <gtest/gtest.h>

#include "ini_file.h"
#include "scratch_folder.h"

namespace {

const Text kDefault = "C:\\Program Files\\Vantrelkit\\";

struct ReadCase {
  const char* name;
  std::string fileContent;
  bool fileExists;
  Text expected;
};

const ReadCase kReadCases[] = {
    {"missing file", "", false, kDefault},
    {"no section", "[other]\r\nazml=D:\\x\\\r\n", true, kDefault},
    {"no key", "[vntlqbraz]\r\nother=1\r\n", true, kDefault},
    {"empty value", "[vntlqbraz]\r\nazml=\r\n", true, ""},
    {"value without trailing backslash", "[vntlqbraz]\r\nazml=D:\\Tools\r\n", true, "D:\\Tools"},
    {"blanks around", "[vntlqbraz]\r\nazml =   D:\\Tools\\  \r\n", true, "D:\\Tools\\"},
    {"double quotes", "[vntlqbraz]\r\nazml=\"D:\\Tools\\\"\r\n", true, "D:\\Tools\\"},
    {"single quotes", "[vntlqbraz]\r\nazml='D:\\Tools\\'\r\n", true, "D:\\Tools\\"},
    {"names in other case", "[VNTLQBRAZ]\r\nAZML=D:\\x\\\r\n", true, "D:\\x\\"},
    {"GBK bytes kept", "[vntlqbraz]\r\nazml=D:\\软件\\Vantrelkit\\\r\n", true, "D:\\软件\\Vantrelkit\\"},
};

TEST(ReadIniValue, ReadsTheRecordOrFallsBack) {
  for (const ReadCase& testCase : kReadCases) {
    ScratchFolder folder;
    if (testCase.fileExists) folder.WriteFile("vntl.ini", testCase.fileContent);
    EXPECT_EQ(ReadIniValue(folder.Path() + "vntl.ini", "vntlqbraz", "azml", kDefault), testCase.expected)
        << testCase.name;
  }
}

TEST(ReadIniValue, SkipsLeadingBlanksAndGivesEmptyForAnEmptyName) {
  ScratchFolder folder;
  folder.WriteFile("vntl.ini", "[vntlqbraz]\r\nazml=D:\\x\\\r\n");
  const Text file = folder.Path() + "vntl.ini";
  EXPECT_EQ(ReadIniValue(" \t" + file, "\x01vntlqbraz", "  azml", kDefault), "D:\\x\\");
  EXPECT_EQ(ReadIniValue(file, "   ", "azml", kDefault), "");
  EXPECT_EQ(ReadIniValue(file, "vntlqbraz", "", kDefault), "");
  EXPECT_EQ(ReadIniValue("", "vntlqbraz", "azml", kDefault), "");
}

TEST(ReadIniValue, KeepsAtMostTheBufferLessOne) {
  ScratchFolder folder;
  folder.WriteFile("vntl.ini", "[vntlqbraz]\r\nazml=" + std::string(12000, 'x') + "\r\n");
  EXPECT_EQ(ReadIniValue(folder.Path() + "vntl.ini", "vntlqbraz", "azml", kDefault), std::string(10239, 'x'));
}

TEST(WriteIniValue, ReplacesOnlyItsKeyAndRoundTrips) {
  ScratchFolder folder;
  folder.WriteFile("vntl.ini", "[keep]\r\na=1\r\n[vntlqbraz]\r\nazml=old\r\nother=2\r\n");
  const Text file = folder.Path() + "vntl.ini";
  const Text values[] = {"D:\\软件\\Vantrelkit\\", "", "C:\\Vantrelkit\\"};
  for (const Text& value : values) {
    EXPECT_TRUE(WriteIniValue(file, "vntlqbraz", "azml", value).done);
    EXPECT_EQ(ReadIniValue(file, "vntlqbraz", "azml", kDefault), value);
  }
  EXPECT_EQ(ReadIniValue(file, "keep", "a", ""), "1");
  EXPECT_EQ(ReadIniValue(file, "vntlqbraz", "other", ""), "2");
  // The GBK bytes stand in the file as they are.
  WriteIniValue(file, "vntlqbraz", "azml", "D:\\软件\\");
  EXPECT_NE(folder.ReadFile("vntl.ini").find("azml=D:\\软件\\"), std::string::npos);
}

TEST(WriteIniValue, ReportsAMissingFolder) {
  ScratchFolder folder;
  OpResult result = WriteIniValue(folder.Path() + "missing\\vntl.ini", "vntlqbraz", "azml", "x");
  EXPECT_FALSE(result.done);
  EXPECT_EQ(static_cast<long>(result.error), ERROR_PATH_NOT_FOUND);
}

}  // namespace
