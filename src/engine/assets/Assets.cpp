#include "engine/assets/Assets.h"

#include "engine/action/Scheduler.h"
#include "engine/assets/BrokenFile.h"
#include "engine/assets/FrameList.h"
#include "engine/assets/Loader.h"
#include "engine/assets/ParticleData.h"
#include "engine/assets/Skeleton.h"
#include "engine/assets/TextureFile.h"
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view systemFontFile = "fonts/system.ttf";
constexpr std::chrono::milliseconds uploadTime{4};

/// Values by name. They never move, and looking one up allocates nothing.
template <class Value>
class Cache {
public:
    Value* find(std::string_view name)
    {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : &found->second;
    }

    /// A new value goes through `fill` first.
    template <class Fill>
    Value& get(std::string_view name, Fill fill)
    {
        if (Value* known = find(name))
            return *known;
        // Stored before it is filled, so a failed load leaves an empty value that later calls
        // return without trying again.
        Value& value = values_[std::string(name)];
        fill(value);
        return value;
    }

    Value& operator[](std::string_view name)
    {
        return get(name, [](Value&) {});
    }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
};

struct AtlasFrame {
    SpriteFrame frame;
    bool loaded = false;
};

} // namespace

struct Assets::Caches {
    Caches(std::filesystem::path packagePath, Assets& assets)
        : package(std::move(packagePath)), trueType(package, assets)
    {
    }

    // Has to stand before `trueType`, which is initialised from it.
    std::filesystem::path package;
    TextureKey textureKey{};
    std::vector<std::string> missing;

    Cache<std::unique_ptr<Texture>> textures;
    /// In the order that the loader decodes them.
    std::deque<Texture*> awaitingUpload;
    Cache<AtlasFrame> frames;
    Cache<std::vector<AtlasFrame*>> frameLists;
    Cache<SpriteFrame> images;

    Cache<std::vector<ArmatureData>> skeletons;
    // Points into the vectors of `skeletons`, which are filled once and not changed after.
    Cache<const ArmatureData*> armatures;
    Cache<ArmatureData> armatureStandIns;
    Cache<ParticleData> particles;

    TrueTypeFonts trueType;
    Cache<std::unique_ptr<Font>> fonts;
    Font noFont;

    /// Last, so that its thread ends first.
    Loader loader;
};

Assets::Assets(Platform& platform, Scheduler& scheduler)
    : platform_(platform), scheduler_(scheduler),
      caches_(std::make_unique<Caches>(platform.packagePath(), *this))
{
}

Assets::~Assets() = default;

std::optional<std::string> Assets::read(std::string_view file)
{
    auto bytes = readFile(caches_->package / file);
    if (!bytes)
        reportMissing(file);
    return bytes;
}

// Parsers signal bad content by throwing `BrokenFile`. The callbacks assign the parsed result
// afterwards, so on failure their target stays as it was.
void Assets::load(std::string_view file, const std::function<void(std::string_view)>& parse)
{
    try {
        if (const auto text = read(file))
            parse(*text);
    } catch (const BrokenFile& complaint) {
        reportMissing(file, complaint.what());
    }
}

void Assets::setTextureKey(const std::array<std::uint32_t, 4>& key)
{
    // Used when a texture is opened, so it has to be set first: a file that failed to open under
    // another key stays null in the cache.
    caches_->textureKey = key;
}

Texture* Assets::texture(std::string_view file)
{
    const auto open = [&](std::unique_ptr<Texture>& texture) {
        // Owns a copy of the name, because `file` is a view that need not outlive this call.
        const auto onBroken = [this, name = std::string(file)] { reportMissing(name, "unreadable pixels"); };
        texture = openTextureFile(caches_->package / file, caches_->textureKey, onBroken);
        if (!texture) {
            reportMissing(file, "not found, or not a picture");
        } else if (platform_.decodesInBackground()) {
            caches_->loader.add(texture->decodingJob());
            caches_->awaitingUpload.push_back(texture.get());
        }
    };
    return caches_->textures.get(file, open).get();
}

void Assets::loadTextureAsync(const std::string& file, std::function<void(Texture*)> done)
{
    // Calling `texture` here queues the decoding before the announcement. `done` goes through
    // `post` on either path, so it does not run inside this call, and it gets null if the file
    // cannot be opened.
    const auto announce = [this, loaded = texture(file), done = std::move(done)] {
        scheduler_.post([loaded, done] { done(loaded); });
    };
    // The loader keeps its order, so by the time it gets to this the pixels are there.
    if (platform_.decodesInBackground())
        caches_->loader.add(announce);
    else
        announce();
}

void Assets::prefetch(const std::string& textureFile)
{
    if (platform_.decodesInBackground())
        texture(textureFile);
}

bool Assets::uploadAhead(Renderer& renderer)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + uploadTime;
    auto& waiting = caches_->awaitingUpload;
    // The deadline is checked between textures, so one big picture may overrun it. When `preload`
    // answers false, the texture stays in front for the next call.
    while (!waiting.empty() && Clock::now() < deadline && renderer.preload(*waiting.front()))
        waiting.pop_front();
    return !waiting.empty();
}

void Assets::addFrames(const std::string& frameList, const std::string& textureFile)
{
    auto& members = caches_->frameLists[frameList];
    // Members mean that the list is already loaded, so a second call changes nothing; a list that
    // failed has none and is tried again.
    Texture* const pixels = members.empty() ? texture(textureFile) : nullptr;
    if (!pixels)
        return;
    load(frameList, [&](std::string_view text) {
        for (SpriteFrame& frame : parseFrameList(text, *pixels)) {
            members.push_back(&caches_->frames[frame.name]);
            *members.back() = {std::move(frame), true};
        }
    });
}

void Assets::removeFrames(const std::string& frameList)
{
    // Emptying the list is what lets a later `addFrames` load it again.
    for (AtlasFrame* member : std::exchange(caches_->frameLists[frameList], {})) {
        member->loaded = false;
        member->frame.texture->evict();
    }
}

const SpriteFrame& Assets::frame(std::string_view name)
{
    const AtlasFrame& entry =
        caches_->frames.get(name, [&](AtlasFrame& standIn) { standIn.frame.name = name; });
    if (!entry.loaded)
        reportMissing(name, "in no loaded atlas");
    return entry.frame;
}

const SpriteFrame& Assets::image(std::string_view file)
{
    return caches_->images.get(file, [&](SpriteFrame& image) {
        if (Texture* pixels = texture(file))
            image = cutFrame(*pixels, 0, 0, pixels->width(), pixels->height());
        // Set last, because the assignment above replaces the whole frame.
        image.name = file;
    });
}

void Assets::addSkeleton(const std::string& picture, const std::string& frameList, const std::string& config)
{
    addFrames(frameList, picture);
    const auto& skeleton = caches_->skeletons.get(config, [&](std::vector<ArmatureData>& armatures) {
        load(config, [&](std::string_view text) { armatures = parseSkeleton(text, *this); });
    });
    // Runs on each call, also for a config already parsed; where two skeletons share an armature
    // name, the last added wins.
    for (const ArmatureData& armature : skeleton)
        caches_->armatures[armature.name] = &armature;
}

const ArmatureData& Assets::armature(std::string_view name)
{
    if (const auto* known = caches_->armatures.find(name))
        return **known;
    reportMissing(name, "in no loaded skeleton");
    // Kept apart from `armatures`, so that a skeleton added later is found by the next lookup.
    return caches_->armatureStandIns.get(name, [&](ArmatureData& standIn) { standIn.name = name; });
}

const ParticleData& Assets::particles(std::string_view file)
{
    return caches_->particles.get(file, [&](ParticleData& data) {
        load(file, [&](std::string_view text) { data = parseParticles(text, *this); });
    });
}

Font& Assets::trueTypeFont(std::string_view file)
{
    if (file.empty())
        file = systemFontFile;
    const auto& font = caches_->fonts.get(file, [&](auto& opened) { opened = caches_->trueType.open(file); });
    return font ? *font : caches_->noFont;
}

Font& Assets::bitmapFont(std::string_view file)
{
    const auto& font = caches_->fonts.get(file, [&](auto& opened) {
        load(file, [&](std::string_view text) { opened = std::make_unique<BitmapFont>(file, text, *this); });
    });
    return font ? *font : caches_->noFont;
}

void Assets::reportMissing(std::string_view name, std::string_view reason)
{
    // Compares names alone, so the first reason given for a resource is the one logged.
    if (std::ranges::find(caches_->missing, name) != caches_->missing.end())
        return;
    caches_->missing.emplace_back(name);
    platform_.log(fmt::format("missing resource {}: {}", name, reason));
}

const std::vector<std::string>& Assets::missing() const
{
    return caches_->missing;
}

Assets& assets()
{
    return director().assets();
}

} // namespace engine
