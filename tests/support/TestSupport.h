#ifndef TESTS_SUPPORT_TESTSUPPORT_H
#define TESTS_SUPPORT_TESTSUPPORT_H

// The shared test harness, all in one include. Every test executable made
// with vostrel_test() gets a main() from testsupport (define your own main to
// replace it); that main runs death tests in "threadsafe" style, which
// re-runs the binary instead of forking a process that holds the window.
#include "tests/support/Events.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Image.h"
#include "tests/support/OutputCapture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Watchdog.h"
#include "tests/support/WindowTest.h"

#endif // TESTS_SUPPORT_TESTSUPPORT_H
