/*
 * Builds a ParticleConfig from one named element of an XML text. fromXml() starts from the
 * defaults and passes most attributes through the read() overloads, which overwrite only the
 * numbers given. The end size and end colour are first seeded from the start values, so those
 * reads must come in that order.
 */
#include "engine/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

/// Leaves alone the numbers that the attribute does not give.
void read(pugi::xml_attribute attribute, std::initializer_list<float*> numbers) {
    std::istringstream text(attribute.value());
    // A failed extraction stores zero, so each number lands in a local first. With "0.8" the first
    // number is set and the second keeps its value.
    for (float* number : numbers)
        if (float given = 0; text >> given)
            *number = given;
}

void read(pugi::xml_attribute attribute, ParticleConfig::Varied& to) {
    read(attribute, {&to.value, &to.variance});
}
void read(pugi::xml_attribute attribute, Point& to) {
    read(attribute, {&to.x, &to.y});
}
void read(pugi::xml_attribute attribute, Colour& to) {
    read(attribute, {&to.r, &to.g, &to.b, &to.a});
}

} // namespace

ParticleConfig ParticleConfig::fromXml(std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const auto node = document.document_element().find_child_by_attribute("name", std::string(name).c_str());
    if (!node)
        throw std::runtime_error("there is no particle description \"" + std::string(name) + '"');

    ParticleConfig config;
    config.count = node.attribute("count").as_int(config.count);
    config.drag = node.attribute("drag").as_float();
    config.radial = node.attribute("radial").as_float();
    config.rim = node.attribute("rim").as_float();
    config.gloss = node.attribute("gloss").as_float();
    read(node.attribute("life"), config.lifespan);
    read(node.attribute("spread"), config.spread);
    read(node.attribute("angle"), config.angle);
    read(node.attribute("speed"), config.speed);
    read(node.attribute("gravity"), config.gravity);
    read(node.attribute("turn"), config.turn);
    read(node.attribute("spin"), config.spin);
    read(node.attribute("size"), config.size);
    // A size of "24 6" gives 24 without variance here. ParticleSystem::emit() scales that to each
    // particle's own size, so without endSize none grows or shrinks.
    config.endSize = {config.size.value};
    read(node.attribute("endSize"), config.endSize);
    read(node.attribute("colour"), config.colour);
    // Copied before the read, so an endColour of three numbers keeps the opacity of colour.
    config.endColour = config.colour;
    read(node.attribute("endColour"), config.endColour);
    if (std::string_view(node.attribute("blend").value()) == "add")
        config.blend = BlendMode::Add;
    return config;
}

} // namespace engine
