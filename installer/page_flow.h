// Leading the user through the pages of the main window.
#pragma once

void OnAgreeChanged();
void OnNextClicked();
void ShowFolderPage();
void ShowFinishPage();
void OnDoneClicked();
