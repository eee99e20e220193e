/*
 * Moves, emits and draws particles by the settings in data_. Each advance first moves and ages the
 * living ones and removes the dead, then emits new ones, which therefore start at age 0 in their
 * birthplace. Drawing derives size, rotation and colour from a particle's age, so none of these is
 * stored as it changes. Once emission has ended, the node can remove itself, but not before its
 * last particle has died.
 */
#include "engine/widgets/ParticleSystem.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ParticleData.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <bit>

namespace engine {

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    return engine::create<ParticleSystem>(assets().particles(file));
}

ParticleSystem::ParticleSystem(const ParticleData& data) : data_(data)
{
    particles_.reserve(data.count);
    random_.seedFromClock();
    schedule(&ParticleSystem::advance);
}

void ParticleSystem::advance(float seconds)
{
    // Stops at 0, since strong drag in a long frame would otherwise turn the velocity round: drag
    // 2 over 0.6 seconds gives -0.2.
    const float keptSpeed = std::max(1 - data_.drag * seconds, 0.f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + data_.gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_)
        emit(seconds);
    else if (particles_.empty() && removesWhenFinished_)
        removeFromParent();
}

void ParticleSystem::emit(float seconds)
{
    const Vec2 here = toWorld({0, 0});
    // Emitters that start in the same frame should not look alike.
    if (elapsed_ == 0)
        random_.seed(random_.next() + std::bit_cast<std::uint32_t>(here.x * 7 + here.y));
    const auto vary = [&](ParticleData::Varied varied) {
        // A value of 10 with a spread of 2 gives 8 when unit() is 0 and 10 when it is 0.5.
        return varied.value + varied.spread * (2 * random_.unit() - 1);
    };

    // due_ carries fractions over to later frames: a rate of 30 at 60 frames a second adds 0.5
    // each time, so a particle is born every second frame.
    for (due_ += data_.rate * seconds; due_ >= 1 && particleCount() < data_.count; --due_) {
        const float angle = glm::radians(vary(data_.angle));
        particles_.push_back({.birthplace = here,
                              .position = {vary(data_.x), vary(data_.y)},
                              .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(data_.speed),
                              .age = 0,
                              .life = std::max(vary(data_.life), seconds),
                              .startSize = std::max(vary(data_.startSize), 0.f),
                              .endSize = std::max(vary(data_.endSize), 0.f),
                              .rotation = vary(data_.rotation),
                              .spin = vary(data_.spin)});
    }
    // While the system is full the debt would keep growing and come out as a burst as soon as
    // places became free.
    due_ = std::min(due_, 1.f);

    elapsed_ += seconds;
    // With a negative duration, emission does not end here.
    if (data_.duration >= 0 && elapsed_ >= data_.duration)
        stop();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state)
{
    if (particles_.empty() || !data_.picture->texture)
        return;
    const SpriteFrame& picture = *data_.picture;
    const glm::vec4 tint(state.color.r, state.color.g, state.color.b, state.opacity);
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // Sizes are widths in points, so 32 with a picture 64 wide gives a scale of 0.5, which the
        // height shares.
        const float scale = glm::mix(particle.startSize, particle.endSize, t) / picture.size.width;
        Transform toWorld =
            state.toWorld * Transform::placing(particle.position,
                                               particle.rotation + particle.spin * particle.age,
                                               {scale, scale}, picture.size.centre());
        // Swaps the emitter's present place for the one at birth, so the particle stays behind
        // when the emitter moves. The emitter's current rotation and scale still apply.
        if (!data_.follows)
            toWorld.offset += particle.birthplace - state.toWorld.offset;

        // The added half makes the cut to whole numbers round: 0.5 of 255 is 127.5 and becomes
        // 128.
        const glm::vec<4, std::uint8_t> color(glm::mix(data_.startColor, data_.endColor, t) * tint + 0.5f);
        renderer.drawFrame(picture, toWorld, premultiplied({color.r, color.g, color.b}, color.a),
                           data_.blend);
    }
}

} // namespace engine
