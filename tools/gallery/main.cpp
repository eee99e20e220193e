// zelvit-gallery DIR [PART]: writes a picture of every screen and dialog, or of those with PART in their
// name, in the four languages and in English at 3:4. It fails when a screen cannot be reached or misses a
// resource.

#include "Gallery.h"

#include <iostream>

namespace zelvit::test {
namespace {

struct Variant {
    const char* suffix;
    int language;
    Size size;
};

constexpr Variant variants[] = {
    {"en", 1, {640, 1136}}, {"es", 0, {640, 1136}},   {"zh", 21, {640, 1136}},
    {"ja", 9, {640, 1136}}, {"wide", 1, {852, 1136}},
};

bool shoot(const Exhibit& exhibit, const Variant& variant, const std::filesystem::path& folder)
{
    const auto file = folder / formatText("%s-%s.png", exhibit.name, variant.suffix);
    try {
        Saved saved = exhibit.saved;
        saved[StoreKey::language] = variant.language;
        Game game({.saved = saved, .size = variant.size});
        exhibit.reach(game);
        game.wait(exhibit.settleSeconds);
        std::cout << file.string() << ": " << game.shot(file) << " draw calls\n";
        return game.missing().empty();
    } catch (const std::exception& error) {
        std::cerr << file.string() << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

} // namespace zelvit::test

int main(int argc, char** argv)
{
    using namespace zelvit::test;
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "usage: zelvit-gallery DIR [PART-OF-A-NAME]\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    bool allGood = true;
    for (const Exhibit* exhibit : Exhibit::all())
        if (argc == 2 || exhibit->name.find(argv[2]) != std::string::npos)
            for (const Variant& variant : variants)
                allGood = shoot(*exhibit, variant, argv[1]) && allGood;
    return allGood ? 0 : 1;
}
