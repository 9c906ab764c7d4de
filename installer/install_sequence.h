// The install itself, on the worker thread.
#pragma once

void RunInstallSequence();
