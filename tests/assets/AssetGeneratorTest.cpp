/*
 * Runs the asset generator program as a shell command into scratch folders and compares what it
 * writes. Two fresh runs must match each other byte for byte, and a fresh run must match the data
 * folder the build made. A run with a font path that does not exist must fail and say so in the
 * error log. ScratchFolder gives each run a fresh folder and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// A fresh empty folder under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
public:
    // The process id and the name keep concurrent test processes and separate tests out of each
    // other's folders; remove_all clears anything left behind before the folder is made.
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("vostrel-assets-" + std::to_string(::getpid()) + "-" + name))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Single quotes keep paths with spaces as one shell argument.
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

int RunGenerator(const fs::path& folder, const fs::path& font)
{
    // The generator takes the data folder, the contact sheet and the font, in that order; its
    // standard error goes to the folder's log for the missing-font test.
    std::string command = Quoted(VOSTREL_ASSETGEN) + " " + Quoted(folder / "data") + " "
                          + Quoted(folder / "contact-sheet.bmp") + " " + Quoted(font) + " 2>" + Quoted(folder / "log");
    // The shell's status; the tests only compare it with 0.
    return std::system(command.c_str());
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> ReadAll(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    // Reads one level only and skips subfolders.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST(AssetGeneratorTest, WritesTheSameBytesOnEveryRun)
{
    ScratchFolder first("first"), second("second");
    ASSERT_EQ(RunGenerator(first.Path(), VOSTREL_FONT_SOURCE), 0);
    ASSERT_EQ(RunGenerator(second.Path(), VOSTREL_FONT_SOURCE), 0);
    std::map<std::string, std::string> a = ReadAll(first.Path() / "data");
    std::map<std::string, std::string> b = ReadAll(second.Path() / "data");
    // 50 pictures, 8 sounds and the font.
    EXPECT_EQ(a.size(), 59u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_EQ(b.count(name), 1u) << name;
        EXPECT_TRUE(bytes == b[name]) << name << " differs between two runs";
    }
    // The contact sheet lies outside the data folder, so it is compared separately.
    EXPECT_TRUE(ReadAll(first.Path())["contact-sheet.bmp"] == ReadAll(second.Path())["contact-sheet.bmp"]);
}

TEST(AssetGeneratorTest, WhatTheBuildWroteIsWhatAFreshRunWrites)
{
    ScratchFolder fresh("fresh");
    ASSERT_EQ(RunGenerator(fresh.Path(), VOSTREL_FONT_SOURCE), 0);
    // Only names from the fresh run are looked up; one absent from the build reads back as an
    // empty string and fails.
    std::map<std::string, std::string> built = ReadAll(VOSTREL_DATA_DIR);
    for (const auto& [name, bytes] : ReadAll(fresh.Path() / "data")) {
        EXPECT_TRUE(built[name] == bytes) << name;
    }
}

TEST(AssetGeneratorTest, FailsWithAMessageWhenTheFontIsMissing)
{
    ScratchFolder folder("nofont");
    // The font path points inside the new, empty folder, so the file never exists.
    EXPECT_NE(RunGenerator(folder.Path(), folder.Path() / "missing.ttf"), 0);
    std::ifstream log(folder.Path() / "log");
    std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("cannot open the font"), std::string::npos) << text;
}

} // namespace
