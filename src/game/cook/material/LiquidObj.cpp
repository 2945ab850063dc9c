/*
 * Turns a kind of liquid into a pouring container by looking up one table row. The container half
 * of the row gives the picture, angles, delay and sound; the stream half gives the particles,
 * their spout and any splash or tint. The constructor builds all of this once, and init then
 * applies the caller's options and offers the rule to the base class.
 */
#include "game/cook/material/LiquidObj.h"

#include "engine/particles/ParticleSystem.h"

#include <array>

namespace game {

using namespace engine;

namespace {

// Angles are in degrees and the pivot is in fractions of the picture's size, so it still fits when
// another picture is used.
struct Container {
    std::string_view name;
    int restAngle;
    int pourAngle;
    Point pivot;
    Seconds delay;
    Effect sound;
};

// Several kinds share a description and differ in tint: oyster and chili both pour the "Milk"
// stream in colours of their own. Without a splash point no splash is built.
struct Stream {
    std::string_view description; ///< Without its "ParticleConfig_Liquid_".
    std::string_view picture;
    Point spout;
    std::optional<Point> splash;
    std::optional<Colour> tint;
};

constexpr Effect RUNNY = SOUND_WATER_POUR;
constexpr Effect THICK = SOUND_DOUGH_MIX_HIGH;
constexpr std::string_view DROP = "oilPs0000";
constexpr std::string_view BLOB = "bubblePs0000";
constexpr std::string_view GRAIN = "rawRicePs0000";

// The table's length follows the enum, so a new kind needs a row at the same position. If the row
// is forgotten, the code still compiles, the later kinds take the wrong rows and the last one is
// left empty.
struct Row {
    Container container;
    Stream stream;
};

// In the order of LiquidObj::Kind.
// clang-format off
constexpr std::array<Row, LiquidObj::CUSTOM + 1> KINDS{{
    {{"water",       -45,  -81, {0.35F, 0.5F},  0s,   RUNNY}, {"Water", DROP, {-80, 25}, Point{-100, 125}}},
    {{"milk",        -45,  -81, {0.35F, 0.5F},  0s,   RUNNY}, {"Milk",  DROP, {-80, 25}, Point{-100, 125}}},
    {{"oyster",      -50, -104, {0.35F, 0.5F},  0s,   RUNNY}, {"Milk",  DROP, {-85, 23}, {}, Colour{0.1F, 0, 0, 0.4F}}},
    {{"soy",         -60, -105, {0.5F, 0.5F},   0s,   RUNNY}, {"Soy",   DROP, {-70, 25}}},
    {{"cream",       -45,  -68, {0.45F, 0.45F}, 0.3s, RUNNY}, {"Cream", DROP, {-65, 22}, Point{-85, 105}}},
    {{"yogourmet",   -45,  -68, {0.45F, 0.45F}, 0.3s, RUNNY}, {"Cream", DROP, {-65, 22}, Point{-85, 105}}},
    {{"wineW",       -40, -100, {0.5F, 0.45F},  0s,   RUNNY}, {"WineW", DROP, {-85, 25}}},
    {{"rawRice",     -36,  -63, {0.45F, 0.5F},  0.4s, SOUND_PUT_BEAN}, {"RawRice", GRAIN, {-70, 10}}},
    {{"chili",       -53, -114, {0.5F, 0.5F},   0s,   RUNNY}, {"Milk",  DROP, {-80, 48}, {}, Colour{1, 0, 0}}},
    {{"chiliBean",   -38,  -95, {0.5F, 0.5F},   0.5s, THICK}, {"Dough", DROP, {-60, 40}, {}, Colour{0.8F, 0.1F, 0}}},
    {{"butter",      -45,  -99, {0.5F, 0.5F},   0.5s, THICK}, {"Dough", DROP, {-45, 45}, {}, Colour{0.9F, 0.7F, 0.3F}}},
    {{"caramel",     -45, -105, {0.5F, 0.5F},   0s,   RUNNY}, {"Soy",   DROP, {-70, 25}}},
    {{"honey",       -38,  -95, {0.5F, 0.5F},   0.8s, THICK}, {"Dough", DROP, {-60, 40}, {}, Colour{0.9F, 0.8F, 0.3F}}},
    {{"bowl",          0,  -45, {0.5F, 0.5F},   0s,   THICK}, {"RawRice", GRAIN, {-120, 35}}},
    {{"bowl_dough",    0,  -45, {0.5F, 0.5F},   0.3s, THICK}, {"Dough", BLOB, {-95, 30}}},
    {{"bowl_sauce",    0,  -45, {0.5F, 0.5F},   0.3s, THICK}, {"Egg",   BLOB, {-95, 30}}},
    {{"starchSyrup", -60, -105, {0.5F, 0.5F},   0.5s, THICK}, {"Soy",   DROP, {-70, 25}, {}, Colour{1, 1, 0.8F, 0.3F}}},
    {{"custom",        0,  -45, {0.5F, 0.5F},   0s,   THICK}, {"Egg",   BLOB, {-95, 35}}},
}};
// clang-format on

std::string described(std::string_view liquid) {
    // "Water" becomes "ParticleConfig_Liquid_Water", and its splash adds "_splash" to that.
    return std::string("ParticleConfig_Liquid_").append(liquid);
}

} // namespace

LiquidObj::LiquidObj(CookServices& cook, Kind kind, std::string_view textureName, bool automatic)
    : TiltDispenser(cook) {
    const Container& container = KINDS.at(kind).container;
    _rule = {.restAngle = container.restAngle,
             .pourAngle = container.pourAngle,
             .delay = container.delay,
             .sound = container.sound,
             .automatic = automatic,
             .destroyAfter = 1.5s};
    // Another texture changes only the look; the pivot, angles and streams still come from the
    // kind.
    addToBody(textureName.empty() ? container.name : textureName, container.pivot);
    addArrow("dirArrow", {{50, -20}, 180});
    buildStreams(kind);
}

void LiquidObj::init(CallBackFunc report, const LiquidOptions& options) {
    // A colour given here stays on the stream, as the kind's own tint is set only in the
    // constructor.
    if (options.rgb)
        _stream->setColour(*options.rgb);
    if (options.lifespan)
        _stream->config().lifespan.value = static_cast<float>(options.lifespan->count());
    _rule.splashes = options.splash;
    // An option left out falls back to the last value used, not to the table: honey starts with
    // 0.8s, but after one init with 0.2s it keeps 0.2s. The splash flag above is taken afresh each
    // time.
    _rule.delay = options.delay.value_or(_rule.delay);
    _rule.sound = options.sound.value_or(_rule.sound);
    offer(std::move(report), _rule);
}

void LiquidObj::buildStreams(Kind kind) {
    const Stream& stream = KINDS.at(kind).stream;
    _stream = addStream(described(stream.description), stream.picture, stream.spout);
    if (stream.tint)
        _stream->setColour(*stream.tint);
    if (stream.splash)
        addSplash(described(stream.description) + "_splash", DROP, *stream.splash);

    // Index 0 puts the drops behind the bowl, so that they seem to come over its far edge. The
    // child list takes a shared pointer, hence shared_from_this on the raw one.
    if (kind == BOWL_RICE || kind == BOWL_DOUGH || kind == BOWL_SAUCE)
        addChildAt(_stream->shared_from_this(), 0);
    // Inserted at 0 after the grains, so this second stream lies behind them. It is not kept in a
    // member, so the colour and lifespan options don't reach it.
    if (kind == BOWL_RICE)
        addChildAt(addStream(described("RawRiceLiquid"), DROP, stream.spout)->shared_from_this(), 0);
    // Starch syrup starts from the same description as soy and caramel and then gets its own
    // motion. A lifespan passed to init later replaces the 0.9 set here.
    if (kind == STARCHSYRUP) {
        ParticleConfig& sluggish = _stream->config();
        sluggish.speed = {125};
        sluggish.lifespan.value = 0.9F;
        sluggish.radial = -88;
    }
}

} // namespace game
