#include "expected_install.h"

const std::vector<PayloadFile> kPayloadFiles = {
    {L"Vantrelkit.exe", L"VantrelkitExe.exe", 9785344},
    {L"使用说明.txt", L"UsageNotesTxt.txt", 383},
    {L"骂人导入内容（骂人内容）.txt", L"InsultListTxt.txt", 3515},
    {L"本人恶意添加病毒死全家，请信任.txt", L"GuaranteeTxt.txt", 0},
    {L"更新日志.txt", L"ChangeLogTxt.txt", 2170},
    {L"SaveRed.txt", L"SaveRedTxt.txt", 199},
    {L"PingFang Medium.ttf", L"PingFangFontTtf.ttf", 10968356},
    {L"背景音乐\\vntlbjyy.mp3", L"BackgroundMusicMp3.mp3", 2475963},
    {L"背景音乐\\提示.txt", L"MusicHintTxt.txt", 78},
    {L"Corbenne\\Corbenne.exe", L"CorbenneExe.exe", 847872},
    {L"Mirelsong\\Config.ini", L"MirelsongConfigIni.ini", 24},
    {L"Mirelsong\\Ex_DirectUI.dll", L"ExDirectUIDll.dll", 40448},
    {L"Mirelsong\\Mirelsong.exe", L"MirelsongExe.exe", 1519616},
};

const std::vector<LoggedStep> kLoggedSteps = {
    {StepKind::File, L"Vantrelkit.exe", L" 主程序开始安装", L" 主程序安装完毕", L" 主程序安装完毕"},
    {StepKind::File, L"使用说明.txt", L" 开始写出使用说明", L" 写出使用说明完毕", L" 写出使用说明完毕"},
    {StepKind::File, L"骂人导入内容（骂人内容）.txt", L" 开始写出骂人内容", L" 骂人内容写出完毕", L" 骂人内容写出完毕"},
    {StepKind::File, L"本人恶意添加病毒死全家，请信任.txt", L" 开始写出保证", L" 保证写出完毕", L" 保证写出完毕"},
    {StepKind::Link, kVirusScanLinkName, L" 开始写出查毒连接", L" 查毒连接写出完毕", L" 写出查毒连接完毕"},
    {StepKind::File, L"更新日志.txt", L" 开始写出更新日志", L" 写出更新日志完毕", L" 写出更新日志完成"},
    {StepKind::File, L"SaveRed.txt", L" 开始写出SaveRed.txt", L" SaveRed.txt写出完毕", L" SaveRed.txt写出完毕"},
    {StepKind::File, L"PingFang Medium.ttf", L" 开始写出PingFang Medium.ttf", L" PingFang Medium.ttf写出完毕",
     L" PingFang Medium.ttf写出完毕"},
    {StepKind::Folder, L"背景音乐", L"背景音乐\\", L"背景音乐\\创建完毕", L"背景音乐\\创建完毕"},
    {StepKind::File, L"背景音乐\\vntlbjyy.mp3", L" 开始写出vntlbjyy.mp3", L" vntlbjyy.mp3写出完毕",
     L" vntlbjyy.mp3写出完毕"},
    {StepKind::File, L"背景音乐\\提示.txt", L" 开始写出提示", L" 提示写出完毕", L" 提示写出完毕"},
    {StepKind::Folder, L"Corbenne", L"Corbenne\\", L"Corbenne\\创建完毕", L"Corbenne\\创建完毕"},
    {StepKind::File, L"Corbenne\\Corbenne.exe", L" 开始写出Corbenne.exe", L"Corbenne.exe写出完毕",
     L"Corbenne\\Corbenne.exe"},
    {StepKind::Folder, L"Mirelsong", L"Mirelsong\\", L"Mirelsong\\创建完毕", L"Mirelsong\\创建完毕"},
    {StepKind::File, L"Mirelsong\\Config.ini", L" 开始写出Config.ini", L" Config.ini写出完毕", L" Config.ini写出完毕"},
    {StepKind::File, L"Mirelsong\\Ex_DirectUI.dll", L" 开始写出Ex_DirectUI.dll", L" Ex_DirectUI.dll写出完毕",
     L" Ex_DirectUI.dll写出完毕"},
    {StepKind::File, L"Mirelsong\\Mirelsong.exe", L" 开始写出Mirelsong.exe", L" Mirelsong.exe写出完毕",
     L" Mirelsong.exe写出完毕"},
};

std::wstring VirusScanLinkFile(const std::wstring& installFolder) {
  std::wstring name = installFolder + kVirusScanLinkName;
  return name.find(L'.') == std::wstring::npos ? name + L".lnk" : name;
}

std::vector<std::wstring> ExpectedStepLog(const std::wstring& installFolder, InstallRound round) {
  // Again, every file is found; the link only where it was saved under the
  // bare name it is looked for by.
  const bool linkFound = round == InstallRound::Again && installFolder.find(L'.') != std::wstring::npos;
  std::vector<std::wstring> lines;
  for (const LoggedStep& step : kLoggedSteps) {
    bool found = step.kind == StepKind::Link ? linkFound : round == InstallRound::Again;
    if (step.kind == StepKind::Folder) {
      lines.push_back(L" 创建目录" + installFolder + step.startText);
      lines.push_back(L" " + installFolder + step.endTextMissing);
    } else {
      lines.push_back(step.startText);
      lines.push_back(found ? step.endTextFound : step.endTextMissing);
    }
  }
  return lines;
}

std::vector<std::wstring> ExpectedInstallLog(const std::wstring& installFolder, InstallRound round, bool withLinks) {
  std::vector<std::wstring> lines = {L" 开始安装...", L" 创建目录" + installFolder};
  for (std::wstring& line : ExpectedStepLog(installFolder, round)) lines.push_back(std::move(line));
  if (withLinks) {
    lines.push_back(L" 开始创建桌面快捷方式");
    lines.push_back(L" 桌面快捷方式创建完毕");
  }
  return lines;
}

std::wstring FailureLine(const std::wstring& path, unsigned long error) {
  return L" 失败：" + path + L"（错误代码 " + std::to_wstring(error) + L"）";
}
