#pragma once

#include "bake/Params.h"
#include "bake/Support.h"

#include <pugixml.hpp>

#include <list>

namespace bake {

class Library;

struct SourceFile {
    std::string name; ///< Below the sources' folder, for messages.
    std::string stem;
    pugi::xml_document document;
};

/// An element of a source file together with the parameters in force for it. Copies made by `each` and `repeat` are
/// elements of their own, so readers never see those attributes.
class Element {
public:
    Element(const Library& library, const SourceFile& file, pugi::xml_node node, Params params)
        : _library(&library), _file(&file), _node(node), _params(std::move(params)) {}

    [[nodiscard]] std::string_view tag() const { return _node.name(); }
    [[nodiscard]] const SourceFile& file() const { return *_file; }
    [[nodiscard]] pugi::xml_node node() const { return _node; }
    [[nodiscard]] Params& params() { return _params; }
    [[nodiscard]] const Params& params() const { return _params; }

    [[nodiscard]] bool has(const char* attribute) const { return !_node.attribute(attribute).empty(); }
    [[nodiscard]] std::string get(const char* attribute, std::string_view otherwise = {}) const;
    [[nodiscard]] float number(const char* attribute, float otherwise = 0) const;
    [[nodiscard]] std::vector<float> numbers(const char* attribute, std::string_view otherwise = {}) const;
    [[nodiscard]] std::string text() const { return _params.fill(trimmed(_node.child_value())); }

    [[nodiscard]] std::vector<Element> children(bool withDrawings = true) const;
    /// The children that are not drawings with an id, with those of any <g> among them in its place.
    [[nodiscard]] std::vector<Element> entries() const;
    /// What "#id" or "file#id" names, under this element's parameters.
    [[nodiscard]] std::vector<Element> follow(const std::string& reference) const;

private:
    void instantiate(std::vector<Element>& copies) const;
    void settle(std::vector<Element>& copies);
    [[nodiscard]] std::vector<Params> rowsOf(const std::string& table) const;

    const Library* _library;
    const SourceFile* _file;
    pugi::xml_node _node;
    Params _params;
};

/// Every drawing, table and manifest under the sources' folder, with an index of their ids.
class Library {
public:
    struct Place {
        const SourceFile* file;
        pugi::xml_node node;
    };

    explicit Library(const fs::path& sources);

    /// The roots of the manifests, which are the files that begin with <art>.
    [[nodiscard]] std::vector<Element> manifests() const;
    [[nodiscard]] Place find(const std::string& reference, const SourceFile& from) const;

private:
    void index(const SourceFile& file, pugi::xml_node node);

    std::list<SourceFile> _files;
    std::map<std::string, std::vector<Place>> _ids;
};

} // namespace bake
