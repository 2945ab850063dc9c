/*
 * Translates the baker's drawing elements into plain SVG text. compose hands elements to a
 * Composer, whose write calls itself for children and for drawings named by reference, and
 * replaces the baker's own tags with groups of ordinary shapes. Whatever is named by url(#id) is
 * gathered as a definition along the way, so finish, which puts the definitions in front, has to
 * come last.
 */
#include "bake/Composer.h"

#include "bake/Fonts.h"

#include <algorithm>
#include <set>

namespace bake {

namespace {

using Names = std::set<std::string_view>;

/// The attributes that are for the baker and not for the renderer.
const Names OURS{"id", "with", "defaults", "when", "unless", "each", "repeat", "as", "row", "href"};

/// A label that would have to shrink further than this needs other words.
constexpr float SMALLEST_LABEL = 0.55F;
// Children count towards this depth as well as references. Without a limit, a drawing that refers
// back to itself would recurse until the stack ran out.
constexpr int DEEPEST_NESTING = 80;

std::string escaped(std::string_view text) {
    std::string safe;
    for (const char letter : text) {
        // These become numeric references, so '&' is written as "&#38;". The quote is included
        // because attribute puts its values between double quotes.
        if (letter == '&' || letter == '<' || letter == '"')
            safe += "&#" + std::to_string(letter) + ';';
        else
            safe += letter;
    }
    return safe;
}

std::string attribute(std::string_view name, std::string_view value) {
    return ' ' + std::string(name) + "=\"" + escaped(value) + '"';
}

// The content goes in as it is, so plain text must have passed through escaped first.
std::string wrapped(std::string_view tag, const std::string& attributes, const std::string& content = {}) {
    return '<' + std::string(tag) + attributes + '>' + content + "</" + std::string(tag) + '>';
}

/// The opening of the tag that draws a <shaded> element's silhouette.
std::string silhouetteOf(const Element& shaded) {
    if (shaded.has("d"))
        return "<path" + attribute("d", shaded.get("d"));
    if (shaded.has("width"))
        return "<rect" + attribute("x", shaded.get("x", "0")) + attribute("y", shaded.get("y", "0")) +
               attribute("width", shaded.get("width")) + attribute("height", shaded.get("height")) +
               attribute("rx", shaded.get("r", "0"));
    return "<ellipse" + attribute("cx", shaded.get("cx", "0")) + attribute("cy", shaded.get("cy", "0")) +
           attribute("rx", shaded.get("rx", shaded.get("r"))) + attribute("ry", shaded.get("ry", shaded.get("r")));
}

class Composer {
public:
    std::string finish(const std::string& content) const {
        std::string all;
        // The map is sorted by id, so the result does not depend on the order in which the
        // definitions were met.
        for (const auto& [id, definition] : _definitions)
            all += definition;
        return wrapped("defs", {}, all) + content;
    }

    std::string write(const std::vector<Element>& elements) {
        // The count is not put back when this fails, which does no harm because the composer
        // belongs to a single call of compose.
        if (++_depth > DEEPEST_NESTING)
            fail("a drawing uses itself");
        std::string content;
        for (const Element& element : elements)
            content += write(element);
        --_depth;
        return content;
    }

private:
    std::string write(const Element& element) {
        const auto tag = element.tag();
        if (tag == "use")
            return use(element);
        if (tag == "shaded")
            return shaded(element);
        if (tag == "piped")
            return piped(element);
        if (tag == "label")
            return label(element);
        if (tag == "clipPath")
            return wrapped(tag, attributes(element), clipShapes(element));
        // Text that names no font gets the family that suits its letters. Text that names one is
        // written like any other element below.
        if (tag == "text" && !element.has("font-family"))
            return wrapped(tag, attributes(element) + attribute("font-family", letteringOf(element.text()).family),
                           escaped(element.text()));
        return wrapped(tag, attributes(element), escaped(element.text()) + write(element.children()));
    }

    // The consumed names are those that the caller reads itself. They must be left out here, or an
    // attribute could appear twice on one tag, which XML forbids.
    std::string attributes(const Element& element, const Names& consumed = {}) {
        std::string written;
        for (const pugi::xml_attribute own : element.node().attributes()) {
            if (OURS.contains(own.name()) || consumed.contains(own.name()))
                continue;
            written += attribute(own.name(), paint(element, element.get(own.name())));
        }
        return written;
    }

    /// Brings in what a url(#id) names.
    std::string paint(const Element& element, const std::string& value) {
        if (!value.starts_with("url("))
            return value;
        // Cuts "url(" and the closing bracket away: "url(#sky)" leaves "#sky". Writing the target
        // may define further things that it names in turn, and the value returned points to the
        // new id.
        return define(write(element.follow(value.substr(4, value.size() - 5))));
    }

    std::string define(std::string definition) {
        // The id comes from the content, so equal definitions, such as one gradient used by many
        // shapes, are stored once. The letter in front keeps the id valid even if the fingerprint
        // starts with a digit.
        const std::string id = 'd' + fingerprint(definition);
        // The id goes in right behind the tag's name, at the first space or bracket: "<clipPath>"
        // becomes "<clipPath id=...>".
        _definitions[id] = definition.insert(definition.find_first_of(" >"), attribute("id", id));
        return "url(#" + id + ')';
    }

    // SVG applies the rightmost transform first, so the drawing is moved by x and y before the
    // element's own transform acts on it. The callers trim the space that is left in front when
    // there is no transform.
    static std::string placement(const Element& use) {
        return use.get("transform") + " translate(" + use.get("x", "0") + ' ' + use.get("y", "0") + ')';
    }

    std::string use(const Element& use) {
        // x, y and transform are merged into a single transform, as a group has no position of its
        // own.
        return wrapped("g", attributes(use, {"x", "y", "transform"}) + attribute("transform", trimmed(placement(use))),
                       write(use.follow(use.get("href"))));
    }

    /// A clip path may hold shapes only, so what it uses cannot be wrapped in a group.
    std::string clipShapes(const Element& clip) {
        std::string shapes;
        for (const Element& child : clip.children()) {
            if (child.tag() != "use") {
                shapes += write(child);
                continue;
            }
            // Each shape is written directly, with the placement of its use in front of its own
            // transform. The nesting of a group would have given the same order.
            for (const Element& shape : child.follow(child.get("href")))
                shapes += wrapped(shape.tag(),
                                  attributes(shape, {"transform"}) +
                                      attribute("transform", trimmed(placement(child) + ' ' + shape.get("transform"))));
        }
        return shapes;
    }

    std::string shaded(const Element& element) {
        // The silhouette is used four times: for the shade, for the fill, for the clip and for the
        // outline.
        const std::string shape = silhouetteOf(element);
        const std::string fill = element.get("fill");
        const std::string shade = element.has("shade") ? element.get("shade") : filteredColour(fill, "shade");
        // The fill lies over the shade but is shifted, by default 4 to the left and 4 up, so a rim
        // of shade stays visible at the lower right. The children come last and lie on top of
        // both.
        const std::string inside =
            shape + attribute("fill", shade) + "/>" + shape + attribute("fill", paint(element, fill)) +
            attribute("transform", "translate(" + element.get("by", "-4 -4") + ')') + "/>" + write(element.children());
        const std::string outline = shape + attribute("fill", "none") +
                                    attribute("stroke", element.get("stroke", "{cocoa}")) +
                                    attribute("stroke-width", element.get("stroke-width", "3")) + "/>";
        // Everything in this list has been dealt with above. Other attributes, such as an opacity,
        // go on the group and so affect the whole figure.
        const Names own{"d",  "x",  "y",    "width", "height", "cx",     "cy",          "r",
                        "rx", "ry", "fill", "shade", "by",     "stroke", "stroke-width"};
        // Only the inside is clipped to the silhouette. The outline is drawn after it and outside
        // the clip, which would otherwise cut off the outer half of its stroke.
        return wrapped("g", attributes(element, own),
                       wrapped("g", attribute("clip-path", define(wrapped("clipPath", {}, shape + "/>"))), inside) +
                           outline);
    }

    std::string piped(const Element& element) {
        const float width = element.number("width", 6);
        const std::string colour = element.get("stroke");
        // A positive lift moves the stroke up and to the left, the same way as the fill of a
        // shaded element is moved by default.
        const auto stroke = [&](const std::string& ink, float thickness, float lift) {
            return wrapped("path",
                           attribute("d", element.get("d")) + attribute("stroke", ink) +
                               attribute("stroke-width", toText(thickness)) +
                               attribute("transform", "translate(" + toText(-lift) + ' ' + toText(-lift) + ')'));
        };
        // Four strokes along one path, each narrower than the one before, make a round cord. At
        // width 6 they are a line of 6 + 4.5 = 10.5, a shade of 6, the colour at 4.32 and a
        // highlight of 1.2. What the line adds grows with the width but stops at 6, which is
        // reached at width 12.
        return wrapped("g", attributes(element, {"d", "width", "stroke", "line"}) + attribute("fill", "none"),
                       stroke(element.get("line", "{cocoa}"), width + std::min(6.0F, 3 + width / 4), 0) +
                           stroke(filteredColour(colour, "shade"), width, 0) +
                           stroke(colour, width * 0.72F, width * 0.1F) +
                           stroke(filteredColour(colour, "light"), width * 0.2F, width * 0.2F));
    }

    std::string label(const Element& element) {
        const std::string text = element.text();
        const Lettering lettering = letteringOf(text);
        const float wanted = element.number("size", 18);
        // The lettering's width is for letters of size 1. With a lettering width of 5 and 60 units
        // of room, a wanted size of 18 shrinks to 12, which is accepted because the limit is 18 *
        // 0.55 = 9.9.
        const float size = std::min(wanted, element.number("width", 4096) / lettering.width);
        if (size < wanted * SMALLEST_LABEL)
            fail("the label \"" + text + "\" does not fit");

        // Shrunk letters keep their middle, not their baseline.
        const float baseline = element.number("y") - (wanted - size) * 0.35F;
        // Fill and stroke have the same ink, so the thickness makes the letters fatter all round.
        const auto layer = [&](const std::string& ink, float thickness, float drop) {
            return wrapped("text",
                           attribute("x", element.get("x", "0")) + attribute("y", toText(baseline + drop)) +
                               attribute("fill", ink) + attribute("stroke", ink) +
                               attribute("stroke-width", toText(thickness)),
                           escaped(text));
        };
        const std::string outline = element.get("outline", "{cocoa}");
        // Half of the stroke falls outside the letter: at size 18 the rim is 6, of which 3 show.
        // The outline is drawn twice, once slightly lower, which makes it heavier below, and the
        // letters themselves come last to cover its inner half.
        const float rim = 3 + size / 6;
        return wrapped("g",
                       attributes(element, {"x", "y", "size", "width", "fill", "outline", "anchor"}) +
                           attribute("font-family", lettering.family) +
                           // The Japanese face has no bold, and a faked one clogs its characters.
                           attribute("font-weight", lettering.family.starts_with("Nanum") ? "bold" : "normal") +
                           attribute("font-size", toText(size)) +
                           attribute("text-anchor", element.get("anchor", "middle")),
                       (outline == "none" ? "" : layer(outline, rim, size / 20) + layer(outline, rim, 0)) +
                           layer(paint(element, element.get("fill", "#FFF")), size / 22, 0));
    }

    // The finished definitions by id, shared by everything that one compose call writes.
    std::map<std::string, std::string> _definitions;
    int _depth = 0;
};

} // namespace

// The drawing named by draw comes first, so the element's own children lie on top of it. Without
// children the result holds that drawing alone, or just an empty defs element if none is named.
std::string compose(const Element& element, bool withChildren) {
    Composer composer;
    std::string content;
    if (element.has("draw"))
        content = composer.write(element.follow(element.get("draw")));
    if (withChildren)
        content += composer.write(element.children());
    return composer.finish(content);
}

bool hasShapes(std::string_view svg) {
    const auto shapes = {"<path", "<rect", "<circle", "<ellipse", "<line", "<poly", "<text"};
    return std::any_of(shapes.begin(), shapes.end(),
                       [svg](const char* shape) { return svg.find(shape) != std::string_view::npos; });
}

} // namespace bake
