#ifndef TESTS_E2E_DATAFOLDER_H
#define TESTS_E2E_DATAFOLDER_H

#include <string>

namespace vostrel {

// A temporary copy of the game's data folder, to break one file in it as a
// player's broken install would; removed with the object.
class DataFolder {
public:
    explicit DataFolder(std::string const& original);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::string const& Path() const;

    bool Remove(std::string const& file);
    // Keeps the first half of its bytes.
    bool Truncate(std::string const& file);
    // The same length of bytes from a fixed seed, so every run breaks it alike.
    bool Scramble(std::string const& file);

private:
    std::string path_;
};

}  // namespace vostrel

#endif // TESTS_E2E_DATAFOLDER_H
