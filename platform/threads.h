// The worker thread and waiting while the window thread handles events.
#pragma once

using ThreadRoutine = void (*)();

// Starts a thread on the routine with the default security and stack size;
// its handle is closed at once. False when no thread could be made.
bool StartThread(ThreadRoutine routine);

// Handles the calling thread's window events for at least `milliseconds`
// (nothing for 0 or less). A quit message stays in the queue.
void DelayProcessingEvents(int milliseconds);

// COM in a single-threaded apartment for the thread that holds it.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialised_;
};
