// Text: the installer's strings, zero-terminated GBK (code page 936) bytes.
// Every call into the system converts explicitly, so the program reads the
// same whatever the system's own code page is.
#pragma once

#include <string>

using Text = std::string;

std::wstring WideFromGbk(const Text& text);
Text GbkFromWide(const std::wstring& wide);

// The last n bytes of text (bytes, not characters); all of it when shorter.
Text TextRight(const Text& text, int n);
