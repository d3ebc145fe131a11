/*
 * Reads a particle recipe from an XML property list and runs an emitter from it. The constructor
 * loads the recipe and calls restart(); each update() then ages the particles, drops the dead and
 * gives birth to new ones. draw() works out place, turn, size and colour from a particle's age
 * alone, so nothing else about it changes between frames. A file that cannot be read is logged and
 * leaves an empty recipe, which draws nothing.
 */
#include "Engine/Scene/ParticleSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Canvas.h"
#include "Engine/Storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <random>

namespace Engine {
namespace {

// Limits on what a recipe can ask for: a burst of 5000 yields 2000 particles, and a life of 90
// seconds is cut to 60.
constexpr size_t MOST_PARTICLES = 2000;
constexpr float LONGEST_LIFE = 60;

// The variance is the greatest distance from the mean, not a statistical variance: 90 with 10
// gives values from 80 to 100.
struct Spread {
    float mean = 0, variance = 0;
};

struct Recipe {
    Ref<Texture> picture;
    float rate = 0, burst = 0, duration = 0, fadeIn = 0;
    Spread life, angle, speed, startSize, spin, x, y;
    // When unset, each particle keeps its own starting size, which no single default could
    // express.
    std::optional<float> endSize;
    Vec2 gravity;
    Color startColor = WHITE, endColor = WHITE;
    bool additive = false, prewarm = false;
};

// The keys of a property list. Reading one takes it, so those left over are misspelt.
class Dictionary {
public:
    explicit Dictionary(const std::string& text) {
        if (!xml_.load_buffer(text.data(), text.size()))
            throw ResourceError("it is not XML");
        // Each key is followed by the element that holds its value. The stored nodes point into
        // xml_, which must live as long as they do. If a key occurs twice, the last one wins.
        for (const auto key : xml_.select_node("//dict").node().children("key"))
            values_[key.text().get()] = key.next_sibling();
    }

    bool has(const std::string& key) const { return values_.contains(key); }
    std::string text(const std::string& key) { return take(key).text().get(); }
    // A missing key gives a null node with an empty name, and so counts as false.
    bool flag(const std::string& key) { return take(key).name() == std::string_view("true"); }
    float number(const std::string& key, float otherwise = 0) {
        const float value = take(key).text().as_float(otherwise);
        if (!std::isfinite(value))
            throw ResourceError(key + " is not a number");
        return value;
    }
    Spread spread(const std::string& key, float otherwise) {
        return {number(key, otherwise), number(key + "Variance")};
    }
    Color color(const std::string& key, Color otherwise) {
        const std::string hex = text(key);
        uint32_t v = 0;
        if (hex.empty())
            return otherwise;
        // One # and eight digits; parsing must reach the very end, so a stray letter is refused.
        // "#ff8000ff" becomes 255, 128, 0, 255.
        if (hex.size() != 9 || std::from_chars(&hex[1], &hex[9], v, 16).ptr != &hex[9])
            throw ResourceError(key + " is not like #rrggbbaa");
        return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    }
    void expectNoMore() const {
        if (!values_.empty())
            throw ResourceError("unknown key " + values_.begin()->first);
    }

private:
    // A missing key yields a null node, whose empty text makes the readers above fall back to
    // their defaults.
    pugi::xml_node take(const std::string& key) {
        const auto entry = values_.extract(key);
        return entry ? entry.mapped() : pugi::xml_node();
    }

    pugi::xml_document xml_;
    std::map<std::string, pugi::xml_node> values_;
};

Recipe readRecipe(std::string_view file) try {
    const std::string path = Files::find(file);
    const auto text = path.empty() ? std::nullopt : Files::read(path);
    if (!text)
        throw ResourceError("it " + (path.empty() ? "is missing" : Files::whatIsWrong(errno)));
    Dictionary keys(*text);
    Recipe recipe;
    recipe.picture = TextureCache::load(keys.text("picture"));
    recipe.rate = keys.number("rate");
    recipe.burst = keys.number("burst");
    // A negative duration means that emission never ends by itself.
    recipe.duration = keys.number("duration", -1);
    recipe.fadeIn = keys.number("fadeIn");
    recipe.life = keys.spread("life", 1);
    recipe.angle = keys.spread("angle", 90);
    recipe.speed = keys.spread("speed", 0);
    recipe.startSize = keys.spread("startSize", 16);
    recipe.spin = keys.spread("spin", 0);
    recipe.x.variance = keys.number("spreadX");
    recipe.y.variance = keys.number("spreadY");
    if (keys.has("endSize"))
        recipe.endSize = keys.number("endSize");
    recipe.gravity = {keys.number("gravityX"), keys.number("gravityY")};
    recipe.startColor = keys.color("startColor", WHITE);
    recipe.endColor = keys.color("endColor", recipe.startColor);
    recipe.additive = keys.flag("additive");
    recipe.prewarm = keys.flag("prewarm");
    // This must follow every read above, because a key not yet taken would be reported as unknown.
    keys.expectNoMore();
    return recipe;
} catch (const ResourceError& error) {
    Log::errorOnce("particle file " + std::string(file), "Cannot read the particle file %s: %s",
                   std::string(file).c_str(), error.what());
    // With a duration of 0, this recipe also stops emitting at the first update.
    return {};
}

} // namespace

// The state of one system: its recipe, its live particles and the births still due.
struct ParticleSystem::Emitter {
    // Its whole flight follows from its birth and its age.
    struct Particle {
        Vec2 origin, velocity;
        float age, life, size, spin;
    };

    Recipe recipe;
    std::vector<Particle> particles{};
    // owed carries fractions of a particle from frame to frame: at a rate of 30 and 60 frames a
    // second, half a particle is added each frame and one is born every second frame.
    float elapsed = 0, owed = 0;
    bool cold = false; // still to be prewarmed
    // Its own stream, so that decoration never changes what the game draws from Random.
    std::minstd_rand random{nextSeed++};
    // Each emitter takes the next seed, so two systems from the same file do not move alike.
    static inline uint32_t nextSeed = 1;

    float pick(Spread spread) {
        return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random);
    }

    void advance(float seconds, bool emitting) {
        // Ageing comes before the births, so new particles start at age 0. When not emitting, only
        // this part runs and the rest die out.
        for (auto& particle : particles)
            particle.age += seconds;
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
        if (!emitting)
            return;
        elapsed += seconds;
        // Births beyond the room left are dropped, not saved for later. The loop below uses up at
        // most that room, so the count never passes the limit and the unsigned subtraction cannot
        // wrap.
        owed = std::min<float>(owed + recipe.rate * seconds, MOST_PARTICLES - particles.size());
        for (; owed >= 1; --owed) {
            const float angle = pick(recipe.angle) / DEGREES_PER_RADIAN;
            particles.push_back({.origin = {pick(recipe.x), pick(recipe.y)},
                                 .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe.speed),
                                 .age = 0,
                                 .life = std::clamp(pick(recipe.life), 0.01f, LONGEST_LIFE),
                                 .size = pick(recipe.startSize),
                                 .spin = pick(recipe.spin)});
        }
    }
};

ParticleSystem::ParticleSystem(std::string_view file) : emitter_(new Emitter{readRecipe(file)}) {
    restart();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::restart() {
    const Recipe& recipe = emitter_->recipe;
    emitting_ = true;
    emitter_->particles.clear();
    // The burst is simply owed in advance, and comes out at the next advance that emits.
    emitter_->owed = recipe.burst;
    emitter_->elapsed = 0;
    emitter_->cold = recipe.prewarm;
}

int ParticleSystem::particleCount() const {
    return emitter_->particles.size();
}

void ParticleSystem::update(float seconds) {
    const Recipe& recipe = emitter_->recipe;
    // Warming up waits for the first frame, so a system that is stopped on loading shows nothing.
    if (std::exchange(emitter_->cold, false) && emitting_) {
        constexpr float STEP = 1 / 30.f;
        // Running for one mean life brings births and deaths roughly into balance: a life of 2
        // seconds takes about 60 steps.
        for (float warmed = 0; warmed < std::min(recipe.life.mean, LONGEST_LIFE); warmed += STEP)
            emitter_->advance(STEP, true);
        // The duration counts from the first frame, not from the warming up.
        emitter_->elapsed = 0;
    }
    // Taken before advancing, so removal happens only in the update that uses up the last
    // activity, not for a system already idle.
    const bool wasActive = emitting_ || particleCount() > 0;
    emitter_->advance(seconds, emitting_);
    // Checked after advancing, so even a duration of 0 lets the burst out.
    if (recipe.duration >= 0 && emitter_->elapsed >= recipe.duration)
        emitting_ = false;
    if (removeWhenFinished_ && wasActive && !emitting_ && particleCount() == 0)
        removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas) {
    const Recipe& recipe = emitter_->recipe;
    if (!recipe.picture)
        return;
    // Each particle is placed from this saved transform; otherwise their moves and turns would
    // pile up.
    const Transform source = canvas.state.toWorld;
    for (const auto& [origin, velocity, age, life, startSize, spin] : emitter_->particles) {
        // Stays below 1, as particles are erased on reaching their life, which is at least 0.01.
        const float share = age / life;
        const auto mix = [&](uint8_t Color::*channel) {
            return static_cast<uint8_t>(
                std::lerp(recipe.startColor.*channel, recipe.endColor.*channel, share));
        };
        const Color color{mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
        const float size = std::lerp(startSize, recipe.endSize.value_or(startSize), share);
        const float turn = spin * age / DEGREES_PER_RADIAN;
        // Motion under constant acceleration: at age 2, a speed of 100 upwards with gravity -50
        // gives 200 - 100 = 100.
        canvas.state.toWorld = source * Transform{{std::cos(turn), -std::sin(turn)},
                                                  {std::sin(turn), std::cos(turn)},
                                                  origin + velocity * age + recipe.gravity * (age * age / 2)};
        // fadeIn is a share of the life: with 0.25, a particle at 0.1 has 0.4 of its opacity. At 0
        // the comparison fails, which avoids the division.
        canvas.drawTexture(*recipe.picture, {-size / 2, -size / 2, size, size},
                           (color * getColor()).faded(share < recipe.fadeIn ? share / recipe.fadeIn : 1),
                           recipe.additive ? Blend::Additive : Blend::Normal);
    }
}

} // namespace Engine
