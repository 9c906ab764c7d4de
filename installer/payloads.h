// The files the installer carries, laid into the image by the build.
#pragma once

#include "byte_set.h"

extern "C" {
extern const ByteSet VantrelkitExe;
extern const ByteSet UsageNotesTxt;
extern const ByteSet InsultListTxt;
extern const ByteSet GuaranteeTxt;
extern const ByteSet ChangeLogTxt;
extern const ByteSet SaveRedTxt;
extern const ByteSet PingFangFontTtf;
extern const ByteSet BackgroundMusicMp3;
extern const ByteSet MusicHintTxt;
extern const ByteSet CorbenneExe;
extern const ByteSet MirelsongConfigIni;
extern const ByteSet ExDirectUIDll;
extern const ByteSet MirelsongExe;
}
