// A DLL that a unit test takes through a delay import, as the installer
// takes GDI+: its function hands back the floating-point arguments it got.
extern "C" __declspec(dllexport) void CopyThreeDoubles(double first, double second, double third, double* copies) {
  copies[0] = first;
  copies[1] = second;
  copies[2] = third;
}
