// Writes every picture, sound and the font that the game loads into one
// folder, and a contact sheet of the pictures for review. The output is the
// same, byte for byte, on every run.

#include "tools/assetgen/ImageAsset.h"
#include "tools/assetgen/SoundAsset.h"
#include "tools/assetgen/TextPainter.h"
#include "tools/assetgen/bmp.h"
#include "tools/assetgen/contactsheet.h"
#include "tools/assetgen/creatures.h"
#include "tools/assetgen/effects.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/scenery.h"
#include "tools/assetgen/screens.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/terrain.h"
#include "tools/assetgen/wav.h"

#include <SDL/SDL_ttf.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Generators append in this order, which is also the order of the contact sheet. The screen images
// are given the font path.
std::vector<ImageAsset> MakeImages(const fs::path& fontPath)
{
    std::vector<ImageAsset> images;
    AddCreatureImages(images);
    AddSceneryImages(images);
    AddEffectImages(images);
    AddTerrainImages(images);
    AddIconImages(images);
    AddScreenImages(images, fontPath.string());
    return images;
}

bool WriteImages(const std::vector<ImageAsset>& images, const fs::path& folder)
{
    // Writing stops at the first failure, and files already written are left in place.
    for (const ImageAsset& asset : images) {
        if (!WriteBmp(asset.image, (folder / asset.name).string())) {
            std::cerr << "assetgen: cannot write " << asset.name << "\n";
            return false;
        }
    }
    return true;
}

bool WriteSounds(const fs::path& folder)
{
    std::vector<SoundAsset> sounds;
    AddSounds(sounds);
    for (const SoundAsset& asset : sounds) {
        if (!WriteWav(asset.samples, SAMPLE_RATE, (folder / asset.name).string())) {
            std::cerr << "assetgen: cannot write " << asset.name << "\n";
            return false;
        }
    }
    return true;
}

bool Generate(const fs::path& folder, const fs::path& sheetPath, const fs::path& fontPath)
{
    // The label font opens first, so a bad font path fails before any output is written.
    TextPainter labels(fontPath.string(), 12);
    if (!labels.IsOpen()) {
        std::cerr << "assetgen: cannot open the font " << fontPath << ": " << TTF_GetError() << "\n";
        return false;
    }
    // The error code is checked only after the copy, which also fails when the folder could not be
    // made.
    std::error_code error;
    fs::create_directories(folder, error);
    fs::copy_file(fontPath, folder / "font.ttf", fs::copy_options::overwrite_existing, error);
    if (error) {
        std::cerr << "assetgen: cannot copy the font: " << error.message() << "\n";
        return false;
    }
    // The images stay in memory after they are written because the contact sheet is built from
    // them.
    std::vector<ImageAsset> images = MakeImages(fontPath);
    // Sounds are written only if every image was written.
    if (!WriteImages(images, folder) || !WriteSounds(folder)) {
        return false;
    }
    if (!WriteBmp(MakeContactSheet(images, labels), sheetPath.string())) {
        std::cerr << "assetgen: cannot write " << sheetPath << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The exit code is 2 for wrong usage, 1 for any failure and 0 on success.
    if (argc != 4) {
        std::cerr << "usage: assetgen <data folder> <contact sheet .bmp> <font .ttf>\n";
        return 2;
    }
    // TTF_Init must run before any TextPainter is made. TTF_Quit runs after Generate returns, by
    // which time the label painter's destructor has closed its font.
    if (TTF_Init() != 0) {
        std::cerr << "assetgen: TTF_Init failed: " << TTF_GetError() << "\n";
        return 1;
    }
    bool ok = Generate(argv[1], argv[2], argv[3]);
    TTF_Quit();
    return ok ? 0 : 1;
}
