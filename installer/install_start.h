// From the folder page into the install, which runs on a worker thread.
#pragma once

void StartInstall();
void InstallThreadMain();
