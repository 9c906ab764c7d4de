// The links to the installed program on the desktop, in the Start menu and
// in Quick Launch.
#pragma once

// Makes the four links with their log lines; false when one was not saved.
bool CreateShortcuts();
