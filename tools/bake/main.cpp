// zelvit-bake: turns the sources in assets/ into the game's package. See docs/assets.md.

#include "Arrange.h"
#include "Art.h"
#include "Bake.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr const char* usage = R"(usage:
  zelvit-bake --out DIR                    bake the package
  zelvit-bake --contact DIR [--only NAME]  draw labelled contact sheets; NAME is an atlas, or a part of
                                           the path of one or more sheets
  zelvit-bake --arrange SHEET...           lay the pictures of these sheets out in rows
options: --sources DIR, --cache DIR
)";

// Returns the exit status, 0 for finished work and 2 for arguments it does not understand. Other
// failures leave as exceptions for main to report.
int run(const std::vector<std::string>& arguments)
{
    // Handled before the options because a list of sheets does not come in pairs. Without a sheet
    // it falls through, and the odd count leads to the usage text.
    if (arguments.size() > 1 && arguments[0] == "--arrange") {
        std::for_each(arguments.begin() + 1, arguments.end(), bake::arrangeSheet);
        return 0;
    }

    // Holds the defaults and, through its keys, the option names that are accepted.
    std::map<std::string, std::string> options{{"--sources", ZELVIT_SOURCES},
                                               {"--cache", ZELVIT_BAKE_CACHE},
                                               {"--out", ""},
                                               {"--contact", ""},
                                               {"--only", ""}};
    bool understood = arguments.size() % 2 == 0;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        // Has to come before the assignment, which would itself add an unknown name. If an option
        // is repeated, its last value wins.
        understood = understood && options.contains(arguments[i]);
        options[arguments[i]] = arguments[i + 1];
    }
    // Equal means that both were given or neither, so exactly one of the two must have a value.
    if (!understood || options["--out"].empty() == options["--contact"].empty()) {
        std::cerr << usage;
        return 2;
    }

    const bake::fs::path sources = options["--sources"];
    const bake::Cache cache(options["--cache"]);
    if (!options["--contact"].empty()) {
        const bake::Art art = bake::composeArt(sources, bake::readTexts(sources), options["--only"]);
        for (const auto& file : bake::writeContactSheets(art, cache, options["--contact"]))
            std::cout << file.string() << '\n';
        return 0;
    }
    // Read only for the package, so contact sheets can be drawn without a valid key.
    const auto key = engine::parseTextureKey(ZELVIT_TEXTURE_KEY);
    if (!key)
        throw bake::Error("ZELVIT_TEXTURE_KEY", "expected 32 hex digits");
    bake::bakePackage(sources, options["--out"], *key, cache);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "zelvit-bake: " << error.what() << '\n';
        return 1;
    }
}
