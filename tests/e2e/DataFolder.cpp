/*
 * Copies a folder into a new temporary directory so that a test can delete, halve or overwrite one
 * of its files without touching the source, and deletes the copy when the object goes away. path_
 * stays empty when the directory cannot be made or the copy fails, and the destructor then removes
 * nothing.
 */
#include "tests/e2e/DataFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace vostrel {

namespace fs = std::filesystem;

namespace {

constexpr unsigned SCRAMBLE_SEED = 20240601;

}  // namespace

DataFolder::DataFolder(std::string const& original)
{
    std::string pattern = (fs::temp_directory_path() / "vostrel-data-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer; on
    // failure path_ keeps its empty value.
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    std::error_code error;
    fs::copy(original, pattern, fs::copy_options::recursive, error);
    path_ = error ? "" : pattern;
}

DataFolder::~DataFolder()
{
    if (!path_.empty()) {
        std::error_code error;
        fs::remove_all(path_, error);
    }
}

std::string const& DataFolder::Path() const
{
    return path_;
}

bool DataFolder::Remove(std::string const& file)
{
    std::error_code error;
    // False both when the file was absent and when removal failed.
    return fs::remove(fs::path(path_) / file, error);
}

bool DataFolder::Truncate(std::string const& file)
{
    fs::path const target = fs::path(path_) / file;
    std::error_code error;
    uintmax_t const size = fs::file_size(target, error);
    if (error) {
        return false;
    }
    // Integer halving: 7 bytes keep 3, and an empty file stays empty yet still counts as success.
    fs::resize_file(target, size / 2, error);
    return !error;
}

bool DataFolder::Scramble(std::string const& file)
{
    fs::path const target = fs::path(path_) / file;
    std::error_code error;
    uintmax_t const size = fs::file_size(target, error);
    if (error) {
        return false;
    }
    std::mt19937 random(SCRAMBLE_SEED);
    // trunc empties the file first, and the loop writes back exactly size bytes, so its length is
    // unchanged.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    for (uintmax_t i = 0; i < size; ++i) {
        out.put(static_cast<char>(random() & 0xFF));
    }
    // False if the file could not be opened or any put failed.
    return static_cast<bool>(out);
}

}  // namespace vostrel
