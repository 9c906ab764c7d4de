// The main window: licence, folder, progress and finish pages.
#pragma once

#include "text.h"
#include "unit_property.h"
#include "window_definition.h"

// Controls of the main window, in the order of its definition's rows.
enum class InstallerControl {
  TitleFrame,
  TitleLabel,
  LicencePage,
  LicenceTextBox,
  AgreeCheck,
  FolderPage,
  InstallFolderBox,
  BrowseButton,
  ShortcutsCheck,
  ProgressLogBox,
  BusyPicture,
  FinishPage,
  FinishLabel,
  RunAfterFinishCheck,
  NextButton,
  ExitButton,
  SecondNextButton,
  DoneButton,
  Count
};

extern const WindowDefinition InstallerWindow;

constexpr Unit Of(InstallerControl control) { return {&InstallerWindow, static_cast<int>(control)}; }
constexpr Unit kInstallerWindowItself{&InstallerWindow, kWindowItself};

// The property operations the installer's steps read as.
inline void Show(InstallerControl control) { WriteUnitProperty(Of(control), NumberProperty::Visible, 1); }
inline void Hide(InstallerControl control) { WriteUnitProperty(Of(control), NumberProperty::Visible, 0); }
inline bool IsShown(InstallerControl control) { return ReadUnitProperty(Of(control), NumberProperty::Visible) == 1; }
inline bool IsTicked(InstallerControl control) { return ReadUnitProperty(Of(control), NumberProperty::Ticked) == 1; }
inline void SetDisabled(InstallerControl control, bool disabled) {
  WriteUnitProperty(Of(control), NumberProperty::Disabled, disabled ? 1 : 0);
}
