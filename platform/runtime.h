// The run time's frame: start-up, the exit-routine list and the ways the
// program ends.
#pragma once

#include "text.h"

// The installer's entry routine; the run time calls it once on the window
// thread and ends the program with its result.
int ProgramEntry();

// Makes the executable's folder the current directory, initialises OLE on
// this thread, creates the hidden owner window and starts the control kit.
void InitRuntime();

using ExitRoutine = void (*)();
// Appends a routine to run when the program ends, unless it is listed already.
void RegisterExitRoutine(ExitRoutine routine);

// Runs the clean-up and ends the process with the code, without closing any
// window first. From another thread the window thread is asked to do it, and
// work under way that thread holds is given up.
[[noreturn]] void EndProgram(int exitCode);

// The session ends: the program ends as for a close, with code 0, once the
// work under way has finished; meanwhile the system is given the reason.
[[noreturn]] void EndProgramAtSessionEnd();

// Reports a fatal run-time error in a box of its own and ends with code -1;
// no exit routine runs.
[[noreturn]] void FatalRuntimeError(const Text& message);

// Lets the worker's work under way finish, out of sight and within a bound
// (WaitForWorkUnderWay), and starts no new work: the process may go once it
// returns. False when the work outlived the bound and is still under way.
bool FinishWorkBeforeExit();

// Finishes the work under way, runs the exit routines once and releases what
// the run time holds; what the unfinished work may still use is left to the
// process's end.
void RunCleanup();

bool IsWindowThread();
