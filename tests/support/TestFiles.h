#ifndef TESTS_SUPPORT_TESTFILES_H
#define TESTS_SUPPORT_TESTFILES_H

#include "tests/support/Image.h"

#include <functional>
#include <string>

namespace vostrel {

// A path in this process's temporary folder, which is removed at exit.
std::string TempPath(std::string const& name);

// Writes a 24-bit BMP of one colour, or painted pixel by pixel, to
// TempPath(name) and returns that path.
std::string MakeBmp(std::string const& name, int width, int height, Rgb colour);
std::string MakeBmp(std::string const& name, int width, int height,
                    std::function<Rgb(int x, int y)> const& paint);

// Writes a 16-bit stereo 22050 Hz PCM WAV with a quiet tone to
// TempPath(name) and returns that path.
std::string MakeWav(std::string const& name, int milliseconds);

// Writes bytes as they are to TempPath(name) and returns that path.
std::string WriteFile(std::string const& name, std::string const& bytes);

}  // namespace vostrel

#endif // TESTS_SUPPORT_TESTFILES_H
