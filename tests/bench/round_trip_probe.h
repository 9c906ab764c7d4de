// A thread that keeps asking a window's thread for an answer, every 10 ms,
// and records how long each answer takes: a busy window thread shows as
// long round trips.
#pragma once

#include <windows.h>

#include <atomic>
#include <vector>

class RoundTripProbe {
 public:
  // Returns once the probe thread is ready to send, or has failed.
  explicit RoundTripProbe(HWND window);
  ~RoundTripProbe();
  RoundTripProbe(const RoundTripProbe&) = delete;
  RoundTripProbe& operator=(const RoundTripProbe&) = delete;

  bool Started() const { return thread_ != nullptr && WaitForSingleObject(ready_, 0) == WAIT_OBJECT_0; }
  // Ends the probing; the round trips in ms, in the order they were sent.
  std::vector<double> Stop();

 private:
  static DWORD WINAPI ThreadMain(void* probe);
  void Probe();

  HWND window_;
  std::atomic<bool> stopping_ = false;
  std::vector<double> roundTrips_;
  HANDLE ready_;
  HANDLE thread_ = nullptr;
};
