/*
 * Runs the steps of a bake in the order in which they need each other's results: the texts before
 * the art that shows them, and the art before the skeletons and particles that are checked against
 * it. Stale files are removed last, when everything that belongs in the package has been put
 * there, so an error on the way leaves them alone.
 */
#include "Bake.h"

#include "Animations.h"
#include "Art.h"
#include "Sounds.h"

#include <fontconfig/fontconfig.h>

namespace bake {
namespace {

// Also the mark by which a folder is known to be a package, so it has to be the first file put
// there.
constexpr const char* displayFont = "fonts/BRLNSDB.TTF";

/// The file of an installed font, by a fontconfig pattern that must match exactly.
fs::path installedFont(const char* description)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(description));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    // Listing gives an empty set where fontconfig's matching would answer with a similar font.
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    fs::path file;
    // The name belongs to the font set, so it is copied before the set is destroyed.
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
    package.put(displayFont, readFile(installedFont("Dosis:style=ExtraBold")));
    package.put("fonts/system.ttf", readFile(installedFont("Dosis:style=Bold")));
    package.put("fonts/fallback.ttc", readFile(installedFont("WenQuanYi Micro Hei")));
}

} // namespace

void bakePackage(const fs::path& sources, const fs::path& destination, const engine::TextureKey& key,
                 const Cache& cache)
{
    // Whatever else lies in the folder is removed as stale. Even a bake that failed has left its fonts.
    if (fs::exists(destination) && !fs::is_empty(destination) && !fs::exists(destination / displayFont))
        throw Error(destination, "this folder is neither empty nor a package");

    Package package(destination);
    copyFonts(package);

    const Texts texts = readTexts(sources);
    bakeLanguages(texts, package);
    bakeNumberRows(sources, package);
    const Art art = composeArt(sources, texts);
    bakeSkeletons(sources, art, package);
    bakeParticles(sources, art, package);
    bakeArt(art, key, cache, package);
    bakeSounds(sources, cache, package);

    package.removeStale();
}

} // namespace bake
