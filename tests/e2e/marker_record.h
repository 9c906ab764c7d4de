// What the marker program leaves when it runs in place of another program.
#pragma once

#include <optional>
#include <string>

// The current folder that the marker program, copied to that path, recorded
// when it ran; nothing when it did not. Ask once whatever might start it has
// ended. The record lies beside the file that ran, so it also says which ran.
std::optional<std::wstring> MarkerRecord(const std::wstring& program);
