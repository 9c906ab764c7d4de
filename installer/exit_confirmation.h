// Asking before the user leaves the installer, until the install has begun.
#pragma once

bool OnMainWindowCanClose();
void OnExitClicked();
void OnConfirmExitClicked();
void OnConfirmCancelClicked();
