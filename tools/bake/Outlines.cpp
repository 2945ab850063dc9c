#include "bake/Outlines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace bake {

using engine::Bitmap;
using engine::Point;

namespace {

/// Each corner is moved outwards to the nearest whole quarter of a pixel.
constexpr double STEP = 0.25;
/// Smoothing reaches half a pixel beyond a pixel's edge.
constexpr double REACH = 0.5;
/// Pixels of ink this near, across or down, are of one part.
constexpr int NEAR = 2;
/// The most rounds in which the corners are drawn in towards the ink.
constexpr int ROUNDS = 60;

/// The ink of one part, row by row from its top.
struct Part {
    int top = 0;
    std::vector<std::optional<std::pair<int, int>>> rows; ///< Its first and last pixel in each row.

    void add(int x, int y) {
        if (rows.empty())
            top = y;
        if (y < top) {
            rows.insert(rows.begin(), static_cast<std::size_t>(top - y), std::nullopt);
            top = y;
        }
        if (y >= top + static_cast<int>(rows.size()))
            rows.resize(static_cast<std::size_t>(y - top) + 1);
        auto& row = rows[static_cast<std::size_t>(y - top)];
        row = row ? std::pair{std::min(row->first, x), std::max(row->second, x)} : std::pair{x, x};
    }

    void take(const Part& other) {
        for (std::size_t row = 0; row < other.rows.size(); ++row)
            if (const auto& ink = other.rows[row]) {
                add(ink->first, other.top + static_cast<int>(row));
                add(ink->second, other.top + static_cast<int>(row));
            }
    }
};

/// What a part reaches across each half of a row of pixels, from `first`: half-row k runs from k/2 down to (k+1)/2.
struct Reach {
    int first = 0;
    int width = 0;
    std::vector<double> left;
    std::vector<double> right;

    [[nodiscard]] int count() const { return static_cast<int>(left.size()); }
};

/// The corners down each side at the cuts, in half-rows from the reach's first, and the area between them.
struct Fit {
    std::vector<int> cuts;
    std::vector<double> left;
    std::vector<double> right;
    double area = 0;
};

std::vector<Part> partsOf(const Bitmap& pixels) {
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<Part> parts;
    std::vector<std::pair<int, int>> waiting;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (seen[index(x, y)] || pixels.at(x, y).a == 0)
                continue;
            Part& part = parts.emplace_back();
            seen[index(x, y)] = true;
            waiting.emplace_back(x, y);
            while (!waiting.empty()) {
                const auto [atX, atY] = waiting.back();
                waiting.pop_back();
                part.add(atX, atY);
                for (int nearY = std::max(0, atY - NEAR); nearY <= std::min(height - 1, atY + NEAR); ++nearY)
                    for (int nearX = std::max(0, atX - NEAR); nearX <= std::min(width - 1, atX + NEAR); ++nearX)
                        if (!seen[index(nearX, nearY)] && pixels.at(nearX, nearY).a > 0) {
                            seen[index(nearX, nearY)] = true;
                            waiting.emplace_back(nearX, nearY);
                        }
            }
        }
    return parts;
}

/// A row of ink reaches the four half-rows from half a pixel above it to half a pixel below.
Reach reachOf(const Part& part, int width, int height) {
    const int last = part.top + static_cast<int>(part.rows.size()) - 1;
    Reach reach;
    reach.first = std::max(0, 2 * part.top - 1);
    reach.width = width;
    const int end = std::min(2 * height, 2 * last + 3);
    for (int half = reach.first; half < end; ++half) {
        double left = width;
        double right = 0;
        for (int y = (half - 1) / 2; y <= (half + 1) / 2; ++y) {
            const int row = y - part.top;
            if (2 * y - 1 > half || half > 2 * y + 2 || row < 0 || row >= static_cast<int>(part.rows.size()))
                continue;
            if (const auto& ink = part.rows[static_cast<std::size_t>(row)]) {
                left = std::min(left, ink->first - REACH);
                right = std::max(right, ink->second + 1 + REACH);
            }
        }
        reach.left.push_back(std::max(0.0, left));
        reach.right.push_back(std::min(static_cast<double>(width), right));
    }
    return reach;
}

/// How far a side's corner at a cut can be drawn in, the corners beside it held. `edge(half)` is where the side must
/// stay beyond across that half-row, and `sign` is 1 for the left side, -1 for the right.
template <typename Edge>
double mostInwards(const std::vector<int>& cuts, const std::vector<double>& side, std::size_t knot, double sign,
                   Edge edge) {
    double most = std::numeric_limits<double>::infinity();
    // Along a band, the side runs straight between its corners, so that it is enough to hold each half-row's ends.
    const auto hold = [&](int half, double along, double other, bool otherFirst) {
        const double t = otherFirst ? along : 1 - along; // The share of the corner being moved.
        if (t > 0)
            most = std::min(most, (sign * edge(half) - (1 - t) * sign * other) / t);
    };
    if (knot > 0) {
        const int from = cuts[knot - 1];
        const double length = cuts[knot] - from;
        for (int half = from; half < cuts[knot]; ++half)
            for (const int end : {half, half + 1})
                hold(half, (end - from) / length, side[knot - 1], true);
    }
    if (knot + 1 < cuts.size()) {
        const int from = cuts[knot];
        const double length = cuts[knot + 1] - from;
        for (int half = from; half < cuts[knot + 1]; ++half)
            for (const int end : {half, half + 1})
                hold(half, (end - from) / length, side[knot + 1], false);
    }
    return sign * most;
}

/// Draws each corner from the first to the last in as far as its neighbours let it, round after round, until none
/// moves much or the rounds run out.
void settle(const Reach& reach, Fit& fit, std::size_t first, std::size_t last, int rounds) {
    const auto left = [&reach](int half) { return reach.left[static_cast<std::size_t>(half)]; };
    const auto right = [&reach](int half) { return reach.right[static_cast<std::size_t>(half)]; };
    for (int round = 0; round < rounds; ++round) {
        double moved = 0;
        for (std::size_t knot = first; knot <= last; ++knot) {
            const double inLeft = mostInwards(fit.cuts, fit.left, knot, 1, left);
            const double inRight = mostInwards(fit.cuts, fit.right, knot, -1, right);
            moved = std::max({moved, inLeft - fit.left[knot], fit.right[knot] - inRight});
            fit.left[knot] = std::max(fit.left[knot], inLeft);
            fit.right[knot] = std::min(fit.right[knot], inRight);
        }
        if (moved < 1e-4)
            break;
    }
    fit.area = 0;
    for (std::size_t knot = 0; knot + 1 < fit.cuts.size(); ++knot)
        fit.area += (fit.cuts[knot + 1] - fit.cuts[knot]) / 2.0 *
                    (fit.right[knot] - fit.left[knot] + fit.right[knot + 1] - fit.left[knot + 1]) / 2;
}

/// Sides that hug the ink at each cut, drawn out along each band as far as it needs to hold all, and then drawn in.
/// Starting this close, rather than from all that each corner could have to hold, lets a side follow a slant.
Fit fitted(const Reach& reach, std::vector<int> cuts, int rounds) {
    Fit fit{.cuts = std::move(cuts), .left = {}, .right = {}, .area = 0};
    const std::vector<int>& at = fit.cuts;
    const auto width = static_cast<double>(reach.width);
    for (const int cut : at) {
        const auto above = static_cast<std::size_t>(std::max(0, cut - 1));
        const auto below = static_cast<std::size_t>(std::min(cut, reach.count() - 1));
        fit.left.push_back(std::min(reach.left[above], reach.left[below]));
        fit.right.push_back(std::max(reach.right[above], reach.right[below]));
    }
    // How far a band's sides reach in past the ink at most.
    const auto overreach = [&](std::size_t band) {
        const double length = at[band + 1] - at[band];
        std::pair<double, double> most{0, 0};
        for (int half = at[band]; half < at[band + 1]; ++half)
            for (const int end : {half, half + 1}) {
                const double along = (end - at[band]) / length;
                const auto index = static_cast<std::size_t>(half);
                most.first = std::max(most.first, fit.left[band] + (fit.left[band + 1] - fit.left[band]) * along -
                                                      reach.left[index]);
                most.second = std::max(most.second, reach.right[index] - fit.right[band] -
                                                        (fit.right[band + 1] - fit.right[band]) * along);
            }
        return most;
    };
    // A band is drawn out as a whole; where the picture's edge stops that, its corners fall back to what holds the
    // bands beside them, which holds this one too. Drawing a corner out never uncovers another band.
    for (std::size_t band = 0; band + 1 < at.size(); ++band) {
        const auto [left, right] = overreach(band);
        for (const std::size_t knot : {band, band + 1}) {
            fit.left[knot] = std::max(0.0, fit.left[knot] - left);
            fit.right[knot] = std::min(width, fit.right[knot] + right);
        }
        if (const auto [leftOver, rightOver] = overreach(band); leftOver > 0 || rightOver > 0)
            for (const std::size_t knot : {band, band + 1}) {
                const int from = at[knot == 0 ? 0 : knot - 1];
                const int to = at[std::min(knot + 1, at.size() - 1)];
                fit.left[knot] =
                    std::min(fit.left[knot], *std::min_element(reach.left.begin() + from, reach.left.begin() + to));
                fit.right[knot] =
                    std::max(fit.right[knot], *std::max_element(reach.right.begin() + from, reach.right.begin() + to));
            }
    }
    settle(reach, fit, 0, at.size() - 1, rounds);
    return fit;
}

/// From a single band, each band is cut in two where that saves the most, while a cut pays for itself. A cut is
/// weighed in a few rounds of drawing in, and settled in full once made.
std::vector<Outline> outlinesOf(const Part& part, int width, int height) {
    constexpr int WEIGHING_ROUNDS = 8;
    const Reach reach = reachOf(part, width, height);
    Fit best = fitted(reach, {0, reach.count()}, ROUNDS);
    for (;;) {
        std::optional<Fit> better;
        for (int cut = 1; cut < reach.count(); ++cut) {
            if (std::ranges::binary_search(best.cuts, cut))
                continue;
            std::vector<int> cuts = best.cuts;
            cuts.insert(std::ranges::upper_bound(cuts, cut), cut);
            Fit fit = fitted(reach, std::move(cuts), WEIGHING_ROUNDS);
            if (!better || fit.area < better->area)
                better = std::move(fit);
        }
        if (!better || best.area - better->area <= PIXELS_PER_OUTLINE)
            break;
        best = fitted(reach, better->cuts, ROUNDS);
    }

    // Drawn out to whole quarters, the sides still hold all that they held.
    const auto out = [](double at, double sign) {
        constexpr double SLACK = 1e-6;
        return static_cast<float>(sign * std::floor((sign * at + SLACK) / STEP) * STEP);
    };
    std::vector<Outline> outlines;
    for (std::size_t knot = 0; knot + 1 < best.cuts.size(); ++knot) {
        const auto y = [&](std::size_t at) { return static_cast<float>(reach.first + best.cuts[at]) / 2; };
        outlines.push_back({{{out(best.left[knot], 1), y(knot)},
                             {out(best.right[knot], -1), y(knot)},
                             {out(best.right[knot + 1], -1), y(knot + 1)},
                             {out(best.left[knot + 1], 1), y(knot + 1)}}});
    }
    return outlines;
}

/// Whether two convex shapes share any point: touching counts, as a seam where they touch might be drawn twice.
bool meet(const Outline& one, const Outline& other) {
    const auto span = [](const Outline& shape, Point across) {
        std::pair<float, float> reached{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const Point corner : shape) {
            const float at = corner.x * across.x + corner.y * across.y;
            reached = {std::min(reached.first, at), std::max(reached.second, at)};
        }
        return reached;
    };
    for (const Outline* shape : {&one, &other})
        for (std::size_t corner = 0; corner < shape->size(); ++corner) {
            const Point edge = (*shape)[(corner + 1) % shape->size()] - (*shape)[corner];
            if (edge == Point{})
                continue;
            const Point across{-edge.y, edge.x};
            const auto [lowOne, highOne] = span(one, across);
            const auto [lowOther, highOther] = span(other, across);
            if (highOne < lowOther || highOther < lowOne)
                return false;
        }
    return true;
}

} // namespace

std::vector<Outline> outlinesOf(const Bitmap& pixels) {
    std::vector<Part> parts = partsOf(pixels);
    std::vector<std::vector<Outline>> outlines;
    outlines.reserve(parts.size());
    for (const Part& part : parts)
        outlines.push_back(outlinesOf(part, pixels.width(), pixels.height()));

    // Parts whose bands would overlap, as where one lies in the hollow of another, are one part.
    const auto meeting = [&outlines](std::size_t one, std::size_t other) {
        return std::ranges::any_of(outlines[one], [&](const Outline& a) {
            return std::ranges::any_of(outlines[other], [&](const Outline& b) { return meet(a, b); });
        });
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t one = 0; one < parts.size() && !merged; ++one)
            for (std::size_t other = one + 1; other < parts.size() && !merged; ++other)
                if (meeting(one, other)) {
                    parts[one].take(parts[other]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
                    outlines.erase(outlines.begin() + static_cast<std::ptrdiff_t>(other));
                    outlines[one] = outlinesOf(parts[one], pixels.width(), pixels.height());
                    merged = true;
                }
    }

    std::vector<Outline> all;
    for (const auto& some : outlines)
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

double costOf(const std::vector<Outline>& outlines) {
    double cost = 0;
    for (const Outline& outline : outlines) {
        double doubled = 0;
        for (std::size_t corner = 0; corner < outline.size(); ++corner) {
            const Point from = outline[corner];
            const Point to = outline[(corner + 1) % outline.size()];
            doubled += from.x * to.y - to.x * from.y;
        }
        cost += doubled / 2 + PIXELS_PER_OUTLINE;
    }
    return cost;
}

} // namespace bake
