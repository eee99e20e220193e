// zelvit-bake: turns the sources in assets/ into the game's package. See docs/assets.md.

#include "Art.h"
#include "Bake.h"

#include <iostream>

namespace {

constexpr const char* usage = R"(usage: zelvit-bake --out DIR                  bake the package
       zelvit-bake --contact DIR [--only PATH]  draw labelled contact sheets, of the sheets with PATH in their path
options: --sources DIR, --cache DIR
)";

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options{{"--sources", ZELVIT_SOURCES},
                                               {"--cache", ZELVIT_BAKE_CACHE},
                                               {"--out", ""},
                                               {"--contact", ""},
                                               {"--only", ""}};
    bool understood = argc % 2 == 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        understood = understood && options.contains(argv[i]);
        options[argv[i]] = argv[i + 1];
    }
    if (!understood || options["--out"].empty() == options["--contact"].empty()) {
        std::cerr << usage;
        return 2;
    }

    try {
        const bake::fs::path sources = options["--sources"];
        const bake::Cache cache(options["--cache"]);
        if (!options["--contact"].empty()) {
            const bake::Art art = bake::composeArt(sources, bake::readTexts(sources), options["--only"]);
            for (const auto& file : bake::writeContactSheets(art, cache, options["--contact"]))
                std::cout << file.string() << '\n';
            return 0;
        }
        const auto key = engine::parseTextureKey(ZELVIT_TEXTURE_KEY);
        if (!key)
            throw bake::Error("ZELVIT_TEXTURE_KEY", "expected 32 hex digits");
        bake::bakePackage(sources, options["--out"], *key, cache);
    } catch (const std::exception& error) {
        std::cerr << "zelvit-bake: " << error.what() << '\n';
        return 1;
    }
}
