#include "kit.h"

#include "control_window.h"
#include "fonts.h"
#include "kinds.h"
#include "picture_decoder.h"
#include "startup_times.h"
#include "system_libraries.h"

DECLARE_DELAY_IMPORTS(gGdiplusImports, gdiplus);

namespace {

ULONG_PTR gGdiplusToken = 0;

}  // namespace

bool StartKit() {
  if (gGdiplusToken) return true;
  {
    StartupStep step("GDI+");
    // GDI+ is a delay import: loaded here from the system folder, its
    // functions bound before the first of them is called.
    if (!LoadSystemLibraryForDelayImports(L"gdiplus.dll", gGdiplusImports)) return false;
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&gGdiplusToken, &input, nullptr) != Gdiplus::Ok) {
      gGdiplusToken = 0;
      return false;
    }
  }
  StartupStep step("control classes");
  return RegisterButtonClass() && RegisterLabelClass() && RegisterGroupBoxClass() && RegisterCheckBoxClass() &&
         RegisterPictureBoxClass() && RegisterEditBoxClass();
}

// On the way out: kit windows still up can no longer draw afterwards.
void StopKit() {
  for (const wchar_t* name :
       {kButtonClass, kLabelClass, kGroupBoxClass, kCheckBoxClass, kPictureBoxClass, kEditBoxClass})
    UnregisterKitClass(name);
  ReleaseKitFonts();
  ReleasePictureDecoder();
  if (gGdiplusToken) Gdiplus::GdiplusShutdown(gGdiplusToken);
  gGdiplusToken = 0;
}

HWND CreateKitControl(HWND parent, const ControlRow& row, int id) {
  switch (row.kind) {
    case ControlKind::Button:
      return CreateButton(parent, row, id);
    case ControlKind::Label:
      return CreateLabel(parent, row, id);
    case ControlKind::GroupBox:
      return CreateGroupBox(parent, row, id);
    case ControlKind::EditBox:
      return CreateEditBox(parent, row, id);
    case ControlKind::CheckBox:
      return CreateCheckBox(parent, row, id);
    case ControlKind::PictureBox:
      return CreatePictureBox(parent, row, id);
    case ControlKind::WindowFrame:
      break;  // the frame is the window itself: AttachFrame
  }
  return nullptr;
}
