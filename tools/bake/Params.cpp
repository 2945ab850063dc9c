/*
 * Turns the braces in source text into values. `fill` copies what lies between them and hands the
 * inside of each to `evaluate`, which looks up a name, keeps a colour as it stands or has `Sum`
 * work out arithmetic, then applies the colour filters after the bars from left to right. `Sum`
 * comes back to `get` for the names in its arithmetic. Names that were set are searched before the
 * fixed palette and so hide its colours.
 */
#include "bake/Params.h"

#include "bake/Support.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {

namespace {

using Rgb = std::array<float, 3>;

// The entry "cocoa" must stay, since `filteredColour` reads it whichever filter is asked for.
const std::map<std::string, std::string> PALETTE{
    {"cocoa", "#4F1A17"},      {"cream", "#FFF6E5"},     {"butter", "#FEEDAB"}, {"honey", "#FFC53D"},
    {"tangerine", "#FF9442"},  {"blush", "#FFB3C1"},     {"mint", "#7FDCC0"},   {"kiwi", "#8CCB4A"},
    {"strawberry", "#FF5C7A"}, {"sky", "#7CCBF2"},       {"teal", "#009EBA"},   {"grape", "#533286"},
    {"caramel", "#D9965B"},    {"chocolate", "#7A4330"}, {"lilac", "#B9A2E8"},  {"steel", "#C5D0DA"},
    {"white", "#FFFFFF"},
};

// Gives channels from 0 to 1. "#F00" has one digit for each channel, so 15 is full, and "#FF0000"
// has two, so 255 is.
Rgb parseColour(const std::string& text) {
    const std::size_t digits = (text.size() - 1) / 3;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        fail("\"" + text + "\" is not a colour");
    Rgb colour{};
    for (std::size_t i = 0; i < 3; ++i)
        colour[i] = static_cast<float>(std::stoi(text.substr(1 + i * digits, digits), nullptr, 16)) /
                    (digits == 1 ? 15.0F : 255.0F);
    return colour;
}

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Works out + - * / % and brackets over numbers and parameters.
class Sum {
public:
    Sum(std::string_view text, const Params& params) : _params(params) {
        std::copy_if(text.begin(), text.end(), std::back_inserter(_text), [](char letter) { return letter != ' '; });
    }

    // Anything left over is an error: "2+3)" stops at the bracket with 5 in hand and fails.
    double value() {
        const double result = terms();
        if (_at != _text.size())
            fail("cannot work out {" + _text + "}");
        return result;
    }

private:
    bool take(char sign) { return _at < _text.size() && _text[_at] == sign && ++_at; }

    double terms() {
        for (double total = factors();;) {
            if (take('+'))
                total += factors();
            else if (take('-'))
                total -= factors();
            else
                return total;
        }
    }

    // `terms` calls this for each operand, which makes these signs bind tighter. Both loops work
    // from the left, so 10-4-3 is 3, and a remainder takes the sign of its left side: -7%3 is -1.
    double factors() {
        for (double total = single();;) {
            if (take('*'))
                total *= single();
            else if (take('/'))
                total /= single();
            else if (take('%'))
                total = std::fmod(total, single());
            else
                return total;
        }
    }

    double single() {
        if (take('-'))
            return -single();
        if (take('(')) {
            const double inner = terms();
            take(')');
            return inner;
        }
        std::string word;
        while (_at < _text.size() && (isNameLetter(_text[_at]) || _text[_at] == '.'))
            word += _text[_at++];
        // A parameter's text has to be a plain number here: it is converted as it stands, not
        // worked out as a sum.
        return toNumber(std::isalpha(static_cast<unsigned char>(word[0])) ? _params.get(word) : word);
    }

    const Params& _params;
    std::string _text;
    std::size_t _at = 0;
};

} // namespace

const std::string& Params::get(const std::string& name) const {
    for (const auto* values : {&_values, &PALETTE})
        if (const auto found = values->find(name); found != values->end())
            return found->second;
    fail("the parameter {" + name + "} is not set");
}

std::string Params::fill(std::string_view text) const {
    std::string filled;
    // The view shrinks past each brace, so positions count from what is left, and a value that was
    // put in is not searched for braces again.
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            fail("a brace is left open in \"" + std::string(text) + "\"");
        filled.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

std::string Params::evaluate(std::string_view expression) const {
    const auto steps = split(expression, '|');
    const std::string& first = steps.front();
    std::string value = first;
    // A lone name gives its text untouched, so it need not be a number. "width" is looked up,
    // while "width/2" holds a sign that no name has and goes to `Sum`.
    if (std::isalpha(static_cast<unsigned char>(first[0])) && std::all_of(first.begin(), first.end(), isNameLetter))
        value = get(first);
    else if (!first.starts_with('#'))
        value = toText(Sum(first, *this).value());
    for (std::size_t i = 1; i < steps.size(); ++i)
        value = filteredColour(value, steps[i]);
    return value;
}

std::string filteredColour(const std::string& colour, const std::string& filter) {
    // Multiplying a colour by itself deepens its hue instead of greying it; the bias keeps white's shade warm.
    constexpr Rgb SHADE_BIAS{0.93F, 0.89F, 0.92F};
    const Rgb cocoa = parseColour(PALETTE.at("cocoa"));
    const Rgb base = parseColour(colour);

    std::string result = "#";
    for (std::size_t i = 0; i < 3; ++i) {
        // White's shade comes out as #EDE3EB: its channels are 1, so only the bias counts, and
        // 0.93 * 255 rounds to 237, which is ED.
        const float shade = base[i] * SHADE_BIAS[i] * std::lerp(1.0F, base[i], 0.5F);
        const std::map<std::string, float> channels{{"shade", shade},
                                                    {"light", std::lerp(base[i], 1.0F, 0.38F)},
                                                    {"pale", std::lerp(base[i], 1.0F, 0.72F)},
                                                    {"line", std::lerp(shade, cocoa[i], 0.3F)}};
        if (!channels.contains(filter))
            fail("there is no colour filter \"" + filter + "\"");
        const long level = std::lround(channels.at(filter) * 255);
        result += {"0123456789ABCDEF"[level / 16], "0123456789ABCDEF"[level % 16]};
    }
    return result;
}

} // namespace bake
