/*
 * Writes test input files into one temporary folder per process. TempPath creates that folder on
 * its first call through a function-local static TempFolder, whose destructor deletes the folder
 * and its contents at normal exit. MakeBmp, MakeWav and WriteFile all get their paths from
 * TempPath. MakeBmp fills an Image and lets it save itself, while MakeWav builds a WAV header and
 * samples byte by byte and passes them to WriteFile.
 */
#include "tests/support/TestFiles.h"

#include <SDL/SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vostrel {

namespace {

// This process's temporary folder, made on first use and removed at exit.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vostrel-test-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so pattern becomes the new folder's name. If
        // creation fails, path_ stays empty, and the destructor checks for that before removing
        // anything.
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }

    ~TempFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) {
            // The error_code overload stops a failed removal from throwing while the process
            // exits.
            std::filesystem::remove_all(path_, ignored);
        }
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string const& Path() const
    {
        return path_;
    }

private:
    std::string path_;
};

void PutLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        // Bytes are written least significant first: 0x12345678 with size 4 appends 78 56 34 12.
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string TempPath(std::string const& name)
{
    // The folder is made on the first call, shared by all later calls and destroyed at normal
    // exit.
    static TempFolder folder;
    return folder.Path() + "/" + name;
}

std::string MakeBmp(std::string const& name, int width, int height, Rgb colour)
{
    // The one-colour form delegates to the painting form with a lambda that ignores the
    // coordinates.
    return MakeBmp(name, width, height, [colour](int, int) { return colour; });
}

std::string MakeBmp(std::string const& name, int width, int height,
                    std::function<Rgb(int x, int y)> const& paint)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(x, y, paint(x, y));
        }
    }
    std::string path = TempPath(name);
    image.SaveBmp(path);
    return path;
}

std::string MakeWav(std::string const& name, int milliseconds)
{
    const double TWO_PI = 6.283185307179586;
    const uint32_t rate = 22050;
    const uint32_t channels = 2;
    // Frames come from whole milliseconds: 100 ms gives 22050*100/1000 = 2205 frames and a
    // dataSize of 2205*2*2 = 8820 bytes.
    const uint32_t frames = rate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataSize = frames * channels * 2;
    std::string bytes = "RIFF";
    // The RIFF size counts everything after its own field: the 36 header bytes that follow, plus
    // the sample data.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, rate, 4);
    // These are the byte rate and block align: 22050*2*2 = 88200 bytes a second, and 4 bytes a
    // frame.
    PutLittleEndian(bytes, rate * channels * 2, 4);
    PutLittleEndian(bytes, channels * 2, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        // A 440 Hz sine at amplitude 2000 (of a possible 32767), with the same sample written to
        // both channels.
        auto sample = static_cast<int16_t>(2000 * std::sin(frame * 440.0 * TWO_PI / rate));
        for (uint32_t channel = 0; channel < channels; ++channel) {
            PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
        }
    }
    return WriteFile(name, bytes);
}

std::string WriteFile(std::string const& name, std::string const& bytes)
{
    std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace vostrel
