/*
 * Builds the server's settings by parsing the built-in JSON and laying the operator's file over
 * it, then serves them as sections, as a web page and as a lookup by store id. It also fills a
 * world with the sample neighbours, through the same player and contest calls that set names,
 * looks, likes and entries.
 */
#include "server/Content.h"

#include "server/BuiltIn.h"
#include "server/World.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace server {

using Json = nlohmann::json;

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86'400;

// Goes two levels deep, section and member. A member's value is replaced whole, so a file that
// gives new_list must list every game it wants shown.
void overlay(Json& sections, const Json& file) {
    for (const auto& [flag, section] : file.get<Json::object_t>())
        for (const auto& [name, value] : section.get<Json::object_t>()) {
            // Throws for a section or member that the default lacks, so a misspelt name stops the
            // load instead of being ignored.
            auto& setting = sections.at(flag).at(name);
            // Null may replace a value of any type. Whole numbers and fractions share the type
            // name "number", so either may replace the other.
            if (!value.is_null() && std::string_view{value.type_name()} != setting.type_name())
                throw std::runtime_error{name + " must be of type " + setting.type_name()};
            setting = value;
        }
}

// Makes text fit for both element content and quoted attributes: a double quote, code 34, becomes
// &#34; and other bytes pass unchanged. A member that is absent or not a string gives an empty
// text.
std::string escaped(const Json& row, const char* member) {
    std::string html;
    if (row.contains(member) && row[member].is_string())
        for (const char c : row[member].get<std::string>())
            html += std::string_view{"<>&\""}.find(c) == std::string_view::npos ? std::string{c}
                                                                                : "&#" + std::to_string(c) + ";";
    return html;
}

} // namespace

Content::Content(const std::string& path) : _sections(std::make_shared<Json>(Json::parse(DEFAULT_CONTENT))) {
    if (path.empty())
        return;
    std::ifstream file{path};
    if (!file)
        throw std::runtime_error{"cannot read the server content " + path};
    try {
        overlay(*_sections, Json::parse(file));
    } catch (const std::exception& error) {
        // Names the file for syntax errors and for rejected members alike.
        throw std::runtime_error{"bad server content in " + path + ": " + error.what()};
    }
}

const Json& Content::of(const char* flag) const {
    return _sections->at(flag);
}

std::string Content::gamesPage(bool korean) const {
    std::string page =
        R"(<!doctype html><meta charset="utf-8"><title>Tavolin</title>)"
        R"(<body style="font-family: sans-serif; background: #fff3dc; color: #4f1a17; text-align: center">)"
        "<h1>Tavolin</h1>";
    for (const auto& game : of("game_info").at("new_list"))
        page += R"(<p><img alt="" src=")" + escaped(game, "thumb") + R"("><br>)" +
                escaped(game, korean ? "title_tk" : "title_te") + "</p>";
    return page;
}

std::optional<FamilyGame> Content::familyGame(std::string_view appId) const {
    for (const auto& game : of("game_info").at("new_list"))
        if (game.value("app_id", "") == appId)
            return FamilyGame{game.value("title_tk", ""), game.value("title_te", ""), game.value("thumb", "")};
    return std::nullopt;
}

void addSampleNeighbours(World& world) {
    for (const auto& neighbour : Json::parse(SAMPLE_NEIGHBOURS)) {
        const std::string id = neighbour.at("id");
        const std::string nick = neighbour.at("nick");
        world.players.meet(id);
        world.players.rename(id, nick);
        world.players.saveLook(id, neighbour.at("sdata").dump(), "");
        world.players.setKitchenLikes(id, neighbour.at("likes"));

        const auto& entry = neighbour.at("entry");
        // An entry with days_ago 2 is entered at now minus 172'800 seconds. Its closing has then
        // passed already, so the next closeDays judges it with the others of that day.
        world.contest.enter({.id = id, .nick = nick, .filename = id + ".png", .vote = entry.at("likes")},
                            world.now - entry.at("days_ago").get<int>() * SECONDS_PER_DAY);
    }
}

} // namespace server
