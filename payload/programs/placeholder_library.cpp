// A stand-in for the toolbox's interface library: a real DLL whose one
// export answers a constant, so loading it and calling it is harmless.
extern "C" __declspec(dllexport) int GetPlaceholderVersion() {
  return 1;
}
