/*
 * Simulates and draws a stream of short-lived particles. start() sets a number of ticks and joins
 * the animation clock, which calls advance() each tick: it moves the particles, drops the expired
 * ones and emits new ones at a steady rate. draw() then paints the survivors in coats, working out
 * size and colour from age alone. The system leaves the clock once it has stopped emitting and the
 * last particle is gone.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Scheduler.h"
#include "engine/render/Painter.h"

#include <limits>

namespace engine {

namespace {

constexpr float STEP = 1.0F / TICKS_PER_SECOND;

Colour between(Colour from, Colour to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

/// Multiplying a colour by itself deepens its hue instead of greying it.
Colour deepened(Colour colour) {
    // A level of 0.5 becomes 0.2 and a full 1 becomes 0.8, so even white gets a visible rim.
    const auto deepen = [](float level) { return 0.8F * level * level; };
    return {deepen(colour.r), deepen(colour.g), deepen(colour.b), colour.a};
}

/// The light is warm, which turns a dark red into toffee.
Colour litThrough(Colour colour) {
    return {std::lerp(colour.r, 1.0F, 0.32F), std::lerp(colour.g, 1.0F, 0.28F), std::lerp(colour.b, 1.0F, 0.1F),
            colour.a};
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture texture)
    : _config(config), _texture(std::move(texture)), _random(static_cast<std::uint64_t>(config.count)) {
    setTouchable(false);
    setBlendMode(config.blend);
}

void ParticleSystem::start() {
    run(std::numeric_limits<int>::max());
}
void ParticleSystem::start(Seconds duration) {
    run(Scheduler::ticksFor(duration));
}

void ParticleSystem::clear() {
    stop();
    _particles.clear();
    _clock.clear();
    changed();
}

void ParticleSystem::run(int ticks) {
    _ticksLeft = ticks;
    _particles.reserve(static_cast<std::size_t>(_config.count));
    // Starting a running system only replaces its remaining ticks; a second subscription would
    // advance it twice a tick.
    if (_clock.idle()) {
        _clock.on(Scheduler::current().animation, [this] { advance(); });
        _clock.adopt(Scheduler::current().stayAwake([this] { return shown(); }));
    }
}

void ParticleSystem::advance() {
    // Asked before the expired ones are erased, so that the disappearance of the last particle is
    // redrawn too.
    if (!_particles.empty())
        changed();
    for (Particle& particle : _particles)
        move(particle, STEP);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (emitting()) {
        --_ticksLeft;
        // A count of 40 over 0.8 seconds gives 50 a second. If 2.5 are then owed, two are thrown,
        // 0.03 and 0.01 seconds into their lives, and 0.5 carries over. A particle that finds no
        // room is still paid off, so no burst follows later.
        const float perSecond = static_cast<float>(_config.count) / std::max(_config.lifespan.value, STEP);
        // Spread over the tick, so that a stream is a line and not a string of clumps.
        for (_owed += perSecond * STEP; _owed >= 1; --_owed)
            if (std::ssize(_particles) < _config.count)
                emit((_owed - 1) / perSecond);
    } else if (_particles.empty()) {
        _clock.clear();
    }
}

void ParticleSystem::emit(float earlier) {
    const float angle = radians(vary(_config.angle));
    // Kept aside because the end size follows it: with size 24 and endSize 4, a particle that
    // starts at 30 ends at 4 * 30 / 24 = 5.
    const float size = vary(_config.size);
    Particle particle{.at = _emitter + Point{vary({0, _config.spread.x}), vary({0, _config.spread.y})},
                      .velocity = Point{std::cos(angle), std::sin(angle)} * vary(_config.speed),
                      .lifespan = std::max(vary(_config.lifespan), STEP),
                      .size = size,
                      .endSize = vary(_config.endSize) * size / _config.size.value,
                      .turn = radians(vary(_config.turn)),
                      .spin = radians(vary(_config.spin)),
                      .colour = _config.colour,
                      .endColour = _config.endColour};
    // advance() has already moved the others this tick, so the new one gets only its own part of
    // it.
    move(particle, earlier);
    _particles.push_back(particle);
    changed();
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const Point before = particle.velocity;
    Point pull = _config.gravity;
    // The pull follows the emitter's present place. A particle exactly on it has no direction, and
    // its zero length must not be divided by.
    if (const Point away = particle.at - _emitter; _config.radial != 0 && away != Point{})
        pull += away * (_config.radial / away.length());
    // The floor at zero keeps a strong drag from reversing the motion.
    particle.velocity = (before + pull * seconds) * std::max(0.0F, 1 - _config.drag * seconds);
    // The mean of the old and new velocity makes a steady pull exact when there is no drag: from
    // rest, 300 over 0.1 seconds moves it 1.5 points.
    particle.at += (before + particle.velocity) * (seconds / 2);
    particle.turn += particle.spin * seconds;
    particle.age += seconds;
}

float ParticleSystem::vary(ParticleConfig::Varied varied) {
    return _random.between(varied.value - varied.variance, varied.value + varied.variance);
}

void ParticleSystem::draw(Painter& painter, const DrawState& state) const {
    // Each coat covers all particles before the next begins; particle by particle, one's rim would
    // darken its neighbour's body.
    if (_config.rim > 0)
        drawCoat(painter, state, Coat::Rim);
    drawCoat(painter, state, Coat::Body);
    if (_config.gloss > 0) {
        drawCoat(painter, state, Coat::Glow);
        drawCoat(painter, state, Coat::Gloss);
    }
}

void ParticleSystem::drawCoat(Painter& painter, const DrawState& state, Coat coat) const {
    const float aspect = _texture.height() / _texture.width();
    DrawState placed = state;
    for (const Particle& particle : _particles) {
        // At half its life a particle is halfway to its end size but only a quarter of the way to
        // its end colour.
        const float t = std::min(1.0F, particle.age / particle.lifespan);
        Point at = particle.at;
        float size = std::lerp(particle.size, particle.endSize, t);
        // Colours change late in life, so that a sparkle stays bright and then goes quickly.
        Colour colour = between(particle.colour, particle.endColour, t * t);
        if (coat == Coat::Rim) {
            size += 2 * _config.rim;
            colour = deepened(colour);
        } else if (coat == Coat::Glow) {
            size *= 0.8F;
            colour = litThrough(colour);
        } else if (coat == Coat::Gloss) {
            // The shift uses the full size, so it comes before the shrinking. It is not turned
            // with the particle, so the gleam stays at the upper left.
            at -= Point{size, size} * 0.16F;
            size *= _config.gloss;
            colour = {.a = 0.7F * colour.a};
        }
        // The image is drawn one unit wide around the origin, so this turn and scale make size its
        // width.
        const float cos = std::cos(particle.turn) * size;
        const float sin = std::sin(particle.turn) * size;
        placed.matrix = state.matrix * Matrix{cos, sin, -sin, cos, at.x, at.y};
        painter.drawImage(_texture, {-0.5F, -aspect / 2, 1, aspect}, placed, colour);
    }
}

} // namespace engine
