/*
 * Indexes drawings, tables and manifests by id and turns their nodes into elements that carry
 * parameters. The constructor loads the files and records the ids; manifests gives the roots, from
 * which children, entries and follow lead on. Those pass through instantiate, which makes the
 * copies, and settle, which sets parameters and drops elements whose conditions fail. Elements
 * point into the library and its files, so the library must outlive them and stay where it is.
 */
#include "bake/Library.h"

namespace bake {

namespace {

/// Splits a table's row at the bars that are not those of colour filters.
std::vector<std::string> cellsOf(std::string line) {
    // A bar between braces stays: "a|{b|c}|d" becomes three cells, "a", "{b|c}" and "d".
    bool inBraces = false;
    for (char& letter : line) {
        inBraces = letter == '{' || (inBraces && letter != '}');
        if (letter == '|' && !inBraces)
            letter = '\t';
    }
    return split(line, '\t');
}

// Settings apply from left to right, and each value is filled from the parameters as they then
// stand, so a later setting can use an earlier one. Without `overrule`, a name that is already set
// keeps its value.
void assign(Params& params, std::string_view settings, bool overrule) {
    for (const std::string& setting : split(settings, ';')) {
        const auto sign = setting.find('=');
        if (sign == std::string::npos) {
            // A whole list of settings may itself come from a parameter, such as a table's cell.
            if (setting.starts_with('{'))
                assign(params, params.fill(setting), overrule);
            continue;
        }
        const std::string name = trimmed(setting.substr(0, sign));
        if (overrule || !params.has(name))
            params.set(name, params.fill(trimmed(setting.substr(sign + 1))));
    }
}

// Any text but "0" and the empty one is true, even "false" or "0.0".
bool isTrue(const std::string& value) {
    return !value.empty() && value != "0";
}

} // namespace

std::string Element::get(const char* attribute, std::string_view otherwise) const {
    return _params.fill(has(attribute) ? _node.attribute(attribute).value() : otherwise);
}

float Element::number(const char* attribute, float otherwise) const {
    return has(attribute) ? toNumber(get(attribute)) : otherwise;
}

std::vector<float> Element::numbers(const char* attribute, std::string_view otherwise) const {
    std::vector<float> values;
    for (const std::string& word : words(get(attribute, otherwise)))
        values.push_back(toNumber(word));
    return values;
}

// Each child starts from a copy of this element's parameters, so what one child sets reaches
// neither its siblings nor its parent. A child can yield no element, one or several.
std::vector<Element> Element::children(bool withDrawings) const {
    std::vector<Element> copies;
    for (const pugi::xml_node child : _node.children())
        if (child.type() == pugi::node_element && std::string_view(child.name()) != "table" &&
            (withDrawings || !child.attribute("id")))
            Element(*_library, *_file, child, _params).instantiate(copies);
    return copies;
}

std::vector<Element> Element::entries() const {
    std::vector<Element> flat;
    // A group has already been settled by children(), so its conditions, copies and parameters
    // hold for the entries taken out of it.
    for (const Element& child : children(false))
        for (Element& entry : child.tag() == "g" ? child.entries() : std::vector{child})
            flat.push_back(std::move(entry));
    return flat;
}

std::vector<Element> Element::follow(const std::string& reference) const {
    const auto place = _library->find(reference, *_file);
    std::vector<Element> copies;
    // The result belongs to the file where the id was found, so a "#id" inside it is looked up
    // from there, but it starts with the parameters of the referring element.
    Element(*_library, *place.file, place.node, _params).instantiate(copies);
    return copies;
}

void Element::instantiate(std::vector<Element>& copies) const {
    if (!has("each") && !has("repeat"))
        return Element(*this).settle(copies);

    // `each` wins over `repeat`. An empty table or a repeat of 0 gives no copies.
    auto rows = has("each") ? rowsOf(get("each")) : std::vector(static_cast<std::size_t>(number("repeat")), _params);
    const std::string counter = get("as", "n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Set before settling, so that defaults, conditions and `with` can use the counter. It
        // runs from 0, and replaces a column of the same name.
        rows[i].set(counter, std::to_string(i));
        Element(*_library, *_file, _node, std::move(rows[i])).settle(copies);
    }
}

// The order matters: the row comes first, then defaults fill the gaps, then the conditions are
// judged, and `with` overrules last. With defaults="a=1" and with="a=2", and no `a` passed in, the
// conditions see 1 and the children 2. The element is moved into `copies`, so it must not be used
// afterwards.
void Element::settle(std::vector<Element>& copies) {
    if (has("row")) {
        const auto address = words(get("row"));
        const auto rows = rowsOf(address.at(0));
        const auto index = static_cast<std::size_t>(toNumber(address.at(1)));
        if (index >= rows.size())
            fail("there is no row " + get("row"));
        // Nothing is lost here, as rowsOf builds each row on a copy of the current parameters.
        _params = rows[index];
    }
    assign(_params, _node.attribute("defaults").value(), false);
    if ((has("when") && !isTrue(get("when"))) || isTrue(get("unless")))
        return;
    assign(_params, _node.attribute("with").value(), true);
    copies.push_back(std::move(*this));
}

std::vector<Params> Element::rowsOf(const std::string& table) const {
    const pugi::xml_node node = _library->find(table, *_file).node;
    const auto columns = words(node.attribute("columns").value());
    std::vector<Params> rows;
    for (const std::string& line : split(node.child_value(), '\n')) {
        // Empty lines do not count towards the index that `row` gives.
        if (line.empty())
            continue;
        auto cells = cellsOf(line);
        if (cells.size() > columns.size())
            fail("too many cells in the row \"" + line + "\" of " + table);
        // A short row is padded with empty cells, so every column is set.
        cells.resize(columns.size());
        // Cells are filled from the row itself, so a cell can use the columns to its left as well
        // as the element's parameters.
        Params& row = rows.emplace_back(_params);
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.set(columns[i], row.fill(cells[i]));
    }
    return rows;
}

Library::Library(const fs::path& sources) {
    for (const fs::path& path : filesBelow(sources)) {
        if (path.extension() != ".svg" && path.extension() != ".xml")
            continue;
        // The list keeps its files in place as it grows, which the pointers in the index rely on.
        SourceFile& file = _files.emplace_back();
        file.name = path.lexically_relative(sources).string();
        file.stem = path.stem().string();
        if (const auto result = file.document.load_file(path.c_str()); !result)
            fail(file.name + ": " + result.description() + " at byte " + std::to_string(result.offset));
        index(file, file.document.root());
    }
}

void Library::index(const SourceFile& file, pugi::xml_node node) {
    if (const auto id = node.attribute("id")) {
        auto& places = _ids[id.value()];
        // Files are indexed one after another, so an earlier use of the id in this file can only
        // be the last place.
        if (!places.empty() && places.back().file == &file)
            fail(file.name + ": the id \"" + id.value() + "\" stands twice");
        places.push_back({&file, node});
    }
    for (const pugi::xml_node child : node.children())
        index(file, child);
}

std::vector<Element> Library::manifests() const {
    std::vector<Element> roots;
    for (const SourceFile& file : _files)
        if (const auto root = file.document.child("art"))
            roots.emplace_back(*this, file, root, Params{});
    return roots;
}

Library::Place Library::find(const std::string& reference, const SourceFile& from) const {
    const auto parts = split(reference, '#');
    std::vector<Place> candidates;
    if (const auto known = _ids.find(parts.back()); parts.size() == 2 && known != _ids.end())
        for (const Place& place : known->second) {
            if (parts[0].empty() && place.file == &from)
                return place;
            if (parts[0].empty() || place.file->stem == parts[0])
                candidates.push_back(place);
        }
    // A manifest is at home in the drawings of its own name.
    for (const Place& place : candidates)
        if (place.file->stem == from.stem)
            return place;
    if (candidates.empty())
        fail(from.name + " refers to \"" + reference + "\", which is nowhere");
    if (candidates.size() > 1)
        fail(from.name + " refers to \"" + reference + "\", which is in both " + candidates[0].file->name + " and " +
             candidates[1].file->name);
    return candidates.front();
}

} // namespace bake
