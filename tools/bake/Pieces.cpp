#include "bake/Pieces.h"

#include <algorithm>

namespace bake {

using engine::Bitmap;
using engine::Rect;

namespace {

/// The side of the squares in which the clear space is measured.
constexpr int CELL = 8;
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

/// A cell is needed when a pixel in it, or one beside it, is not clear: smoothing may reach that far.
std::vector<bool> neededCells(const Bitmap& pixels, int columns, int rows) {
    std::vector<bool> needed(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.at(x, y).a == 0)
                continue;
            for (int row = std::max(0, (y - 1) / CELL); row <= std::min(rows - 1, (y + 1) / CELL); ++row)
                for (int column = std::max(0, (x - 1) / CELL); column <= std::min(columns - 1, (x + 1) / CELL);
                     ++column)
                    needed[static_cast<std::size_t>(row * columns + column)] = true;
        }
    return needed;
}

/// The box around each group of needed cells that touch, side or corner.
std::vector<Box> groupsOf(std::vector<bool> needed, int columns, int rows) {
    std::vector<Box> boxes;
    std::vector<std::pair<int, int>> waiting;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!needed[static_cast<std::size_t>(row * columns + column)])
                continue;
            Box box{column, row, column, row};
            needed[static_cast<std::size_t>(row * columns + column)] = false;
            waiting.emplace_back(column, row);
            while (!waiting.empty()) {
                const auto [x, y] = waiting.back();
                waiting.pop_back();
                box.take({x, y, x, y});
                for (int near = std::max(0, y - 1); near <= std::min(rows - 1, y + 1); ++near)
                    for (int beside = std::max(0, x - 1); beside <= std::min(columns - 1, x + 1); ++beside)
                        if (needed[static_cast<std::size_t>(near * columns + beside)]) {
                            needed[static_cast<std::size_t>(near * columns + beside)] = false;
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

} // namespace

std::vector<Rect> piecesOf(const Bitmap& pixels) {
    const int columns = (pixels.width() + CELL - 1) / CELL;
    const int rows = (pixels.height() + CELL - 1) / CELL;
    const std::vector<Box> boxes = boxesOf(neededCells(pixels, columns, rows), columns, rows);

    std::vector<Rect> pieces;
    double kept = 0;
    for (const Box& box : boxes) {
        const Rect piece = Rect{static_cast<float>(box.left * CELL), static_cast<float>(box.top * CELL),
                                static_cast<float>((box.right - box.left + 1) * CELL),
                                static_cast<float>((box.bottom - box.top + 1) * CELL)}
                               .intersection(pixels.area());
        kept += static_cast<double>(piece.width) * piece.height;
        pieces.push_back(piece);
    }
    if (pieces.size() < 2 || kept > MOST_KEPT * pixels.width() * pixels.height())
        return {};
    return pieces;
}

} // namespace bake
