#include "bake/Pieces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {

using engine::Bitmap;
using engine::Rect;

namespace {

/// The sides of the squares in which the clear space may be measured, finest first.
constexpr std::array CELLS{8, 16, 32, 64};
/// What a quad costs beyond its pixels, counted in pixels.
constexpr double PIXELS_PER_QUAD = 512;
/// A turned picture on a grid is drawn in a quad for each square, and it is seldom turned.
constexpr double SQUARES_PER_QUAD = 4;
/// Below so many pixels, an opaque inside does not pay for the draw calls that it costs.
constexpr float SMALLEST_INSIDE = 160 * 160;
/// Pieces are worth their quads only where they leave out this much of the picture.
constexpr double MOST_KEPT = 0.8;

/// In cells, the last row and column included.
struct Box {
    int left;
    int top;
    int right;
    int bottom;

    [[nodiscard]] bool touches(const Box& other) const {
        return left <= other.right + 1 && other.left <= right + 1 && top <= other.bottom + 1 && other.top <= bottom + 1;
    }
    void take(const Box& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

/// Where a cell stands among the rows of cells, each `columns` long.
std::size_t cellAt(int column, int row, int columns) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
}

/// A cell is needed when a pixel in it, or one beside it, is not clear: smoothing may reach that far.
std::vector<bool> neededCells(const Bitmap& pixels, int cell, int columns, int rows) {
    std::vector<bool> needed(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.at(x, y).a == 0)
                continue;
            for (int row = std::max(0, (y - 1) / cell); row <= std::min(rows - 1, (y + 1) / cell); ++row)
                for (int column = std::max(0, (x - 1) / cell); column <= std::min(columns - 1, (x + 1) / cell);
                     ++column)
                    needed[cellAt(column, row, columns)] = true;
        }
    return needed;
}

/// The box around each group of needed cells that touch, side or corner.
std::vector<Box> groupsOf(std::vector<bool> needed, int columns, int rows) {
    std::vector<Box> boxes;
    std::vector<std::pair<int, int>> waiting;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!needed[cellAt(column, row, columns)])
                continue;
            Box box{column, row, column, row};
            needed[cellAt(column, row, columns)] = false;
            waiting.emplace_back(column, row);
            while (!waiting.empty()) {
                const auto [x, y] = waiting.back();
                waiting.pop_back();
                box.take({x, y, x, y});
                for (int near = std::max(0, y - 1); near <= std::min(rows - 1, y + 1); ++near)
                    for (int beside = std::max(0, x - 1); beside <= std::min(columns - 1, x + 1); ++beside)
                        if (needed[cellAt(beside, near, columns)]) {
                            needed[cellAt(beside, near, columns)] = false;
                            waiting.emplace_back(beside, near);
                        }
            }
            boxes.push_back(box);
        }
    return boxes;
}

/// Boxes that touch become one, until none do.
std::vector<Box> boxesOf(const std::vector<bool>& needed, int columns, int rows) {
    std::vector<Box> boxes = groupsOf(needed, columns, rows);
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t first = 0; first < boxes.size(); ++first)
            for (std::size_t second = first + 1; second < boxes.size();)
                if (boxes[first].touches(boxes[second])) {
                    boxes[first].take(boxes[second]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
                    merged = true;
                } else {
                    ++second;
                }
    }
    return boxes;
}

/// Each run of needed cells in a row, lengthening the piece just above it where that one is as wide.
Pieces runsOf(const Bitmap& pixels, int cell, const std::vector<bool>& needed, int columns, int rows) {
    const auto at = [&needed, columns](int column, int row) { return needed[cellAt(column, row, columns)]; };
    const auto side = static_cast<float>(cell);

    Pieces pieces{.cell = side, .rects = {}};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns;) {
            if (!at(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && at(column, row))
                ++column;
            const Rect run{static_cast<float>(first) * side, static_cast<float>(row) * side,
                           static_cast<float>(column - first) * side, side};
            const auto above = std::ranges::find_if(pieces.rects, [&run](const Rect& piece) {
                return piece.x == run.x && piece.width == run.width && piece.bottom() == run.y;
            });
            if (above == pieces.rects.end())
                pieces.rects.push_back(run);
            else
                above->height += side;
        }
    for (Rect& piece : pieces.rects)
        piece = piece.intersection(pixels.area());
    return pieces;
}

/// The boxes around the parts, a cell apart at least, so that they need no grid.
Pieces partsOf(const Bitmap& pixels, int cell, const std::vector<bool>& needed, int columns, int rows) {
    Pieces pieces;
    const auto side = static_cast<float>(cell);
    for (const Box& box : boxesOf(needed, columns, rows))
        pieces.rects.push_back(Rect{static_cast<float>(box.left) * side, static_cast<float>(box.top) * side,
                                    static_cast<float>(box.right - box.left + 1) * side,
                                    static_cast<float>(box.bottom - box.top + 1) * side}
                                   .intersection(pixels.area()));
    return pieces;
}

double costOf(const Pieces& pieces) {
    double kept = 0;
    double squares = 0;
    for (const Rect& piece : pieces.rects) {
        kept += static_cast<double>(piece.width) * piece.height;
        if (pieces.cell > 0)
            squares += std::ceil(piece.width / pieces.cell) * std::ceil(piece.height / pieces.cell);
    }
    return kept + std::max(static_cast<double>(pieces.rects.size()), squares / SQUARES_PER_QUAD) * PIXELS_PER_QUAD;
}

} // namespace

Pieces piecesOf(const Bitmap& pixels) {
    const double area = static_cast<double>(pixels.width()) * pixels.height();
    Pieces best;
    double bestCost = area + PIXELS_PER_QUAD;
    const auto consider = [&](Pieces pieces) {
        double kept = 0;
        for (const Rect& piece : pieces.rects)
            kept += static_cast<double>(piece.width) * piece.height;
        const double cost = costOf(pieces);
        if (pieces.rects.size() >= 2 && kept <= MOST_KEPT * area && cost < bestCost) {
            best = std::move(pieces);
            bestCost = cost;
        }
    };
    for (const int cell : CELLS) {
        const int columns = (pixels.width() + cell - 1) / cell;
        const int rows = (pixels.height() + cell - 1) / cell;
        const std::vector<bool> needed = neededCells(pixels, cell, columns, rows);
        if (cell == CELLS.front())
            consider(partsOf(pixels, cell, needed, columns, rows));
        consider(runsOf(pixels, cell, needed, columns, rows));
    }
    return best;
}

Rect opaqueInsideOf(const Bitmap& pixels) {
    const int width = pixels.width();
    const int height = pixels.height();
    const auto opaqueAround = [&pixels, width, height](int x, int y) {
        for (int near = std::max(0, y - 1); near <= std::min(height - 1, y + 1); ++near)
            for (int beside = std::max(0, x - 1); beside <= std::min(width - 1, x + 1); ++beside)
                if (pixels.at(beside, near).a != 255)
                    return false;
        return x > 0 && y > 0 && x < width - 1 && y < height - 1;
    };

    // Row by row, how far up each column stays opaque; the largest rectangle under those heights, by a stack.
    std::vector<int> heights(static_cast<std::size_t>(width) + 1);
    std::vector<int> rising;
    Rect best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            heights[static_cast<std::size_t>(x)] = opaqueAround(x, y) ? heights[static_cast<std::size_t>(x)] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            const int here = heights[static_cast<std::size_t>(x)];
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= here) {
                const int tall = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (static_cast<float>((x - left) * tall) > best.width * best.height)
                    best = {static_cast<float>(left), static_cast<float>(y - tall + 1), static_cast<float>(x - left),
                            static_cast<float>(tall)};
            }
            rising.push_back(x);
        }
    }
    return best.width * best.height >= SMALLEST_INSIDE ? best : Rect{};
}

} // namespace bake
