#include "Bake.h"

#include "Art.h"

#include <fontconfig/fontconfig.h>

namespace bake {
namespace {

/// The file of an installed font, by a fontconfig pattern that must match exactly.
fs::path installedFont(const char* description)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(description));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    fs::path file;
    if (FcChar8* name = nullptr;
        fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    if (file.empty())
        throw Error(description, "this font is not installed");
    return file;
}

void copyFonts(Package& package)
{
    package.put("fonts/BRLNSDB.TTF", readFile(installedFont("Dosis:style=ExtraBold")));
    package.put("fonts/system.ttf", readFile(installedFont("Dosis:style=Bold")));
    package.put("fonts/fallback.ttc", readFile(installedFont("WenQuanYi Micro Hei")));
}

void copyAll(const fs::path& folder, std::string_view extension, const std::string& prefix, Package& package)
{
    for (const fs::path& file : filesIn(folder, extension))
        package.put(prefix + file.filename().string(), readFile(file));
}

} // namespace

void bakePackage(const fs::path& sources, const fs::path& destination, const engine::TextureKey& key,
                 const Cache& cache)
{
    Package package(destination);
    copyFonts(package);

    const Texts texts = readTexts(sources);
    bakeLanguages(texts, package);
    bakeNumberRows(sources, package);
    bakeArt(composeArt(sources, texts), key, cache, package);
    copyAll(sources / "skeletons", ".xml", "skeleton/", package);
    copyAll(sources / "particles", ".plist", "lz/", package);

    package.removeStale();
}

} // namespace bake
