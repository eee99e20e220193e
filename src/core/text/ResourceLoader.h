// The texts of the player's language.
#pragma once

#include "core/text/StringLoader.h"
#include "engine/base/Format.h"

namespace zelvit {

class ResourceLoader : public StringTableFront<ResourceLoader> {
public:
    bool loadLanguage(int language)
    {
        return loadStringResource(engine::formatText("language/Config_%d.xml", language));
    }
    std::string getStringByKey(const std::string& key) const { return table().getStringByKey(key); }
};

/// The text of a key with its placeholders filled from `args`: `text(formatText("cj_cj_tj_%d", id), target)`.
template <class... Args>
std::string text(const std::string& key, const Args&... args)
{
    return engine::formatText(ResourceLoader::getInstance()->getStringByKey(key), args...);
}

} // namespace zelvit
