/*
 * Fills a ParticleData from a particle file's XML, giving each optional setting a fallback. Some
 * fallbacks come from values read earlier, so the order of the reads matters: the rate falls back
 * on the count, and the end size and colour on those of the start.
 */
#include "engine/assets/ParticleData.h"

#include "engine/assets/Assets.h"
#include "engine/assets/XmlElement.h"

namespace engine {
namespace {

constexpr int maxParticles = 2000;

// Only the value falls back; a missing spread is 0. A start size of 32 with spread 8 and no end
// size therefore ends at exactly 32.
ParticleData::Varied readVaried(const XmlElement& element, ParticleData::Varied fallback = {})
{
    return {element.number("value", fallback.value), element.number("spread", 0)};
}

glm::vec4 readColor(const XmlElement& element, glm::vec4 fallback)
{
    return {element.number("r", fallback.r, 0, 1), element.number("g", fallback.g, 0, 1),
            element.number("b", fallback.b, 0, 1), element.number("a", fallback.a, 0, 1)};
}

} // namespace

ParticleData parseParticles(std::string_view text, Assets& assets)
{
    tinyxml2::XMLDocument document;
    const auto root = XmlElement::root(document, text, "particles");

    ParticleData data;
    data.blend = Blend{root.choice("blend", {"normal", "add"})};
    data.count = root.integer("count", 1, maxParticles);
    // The fallback and the lowest value are both -1, so a file that names no duration emits for
    // ever.
    data.duration = root.number("duration", -1, -1);
    data.rate = root.number("rate", static_cast<float>(data.count), 0);
    data.follows = root.flag("follow");

    const XmlElement position = root.child("position");
    data.x = {position.number("x", 0), position.number("spreadX", 0)};
    data.y = {position.number("y", 0), position.number("spreadY", 0)};
    data.life = readVaried(root.child("life"), {1});
    data.angle = readVaried(root.child("angle"));
    data.speed = readVaried(root.child("speed"));
    data.gravity = {root.child("gravity").number("x", 0), root.child("gravity").number("y", 0)};
    data.drag = root.child("drag").number("value", 0, 0);
    data.startSize = readVaried(root.child("startSize"));
    data.endSize = readVaried(root.child("endSize"), data.startSize);
    data.rotation = readVaried(root.child("rotation"));
    data.spin = readVaried(root.child("spin"));
    data.startColor = readColor(root.child("startColor"), glm::vec4{1});
    data.endColor = readColor(root.child("endColor"), data.startColor);
    // Only the address is kept, so the picture must outlive the data.
    data.picture = &assets.image(root.text("texture"));
    return data;
}

} // namespace engine
