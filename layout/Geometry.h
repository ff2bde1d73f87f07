#pragma once

// Sizes and rectangles in logical pixels, as the window and the browser page
// both measure them.
namespace layout {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;

    int Right() const { return x + width; }   // one past the last column
    int Bottom() const { return y + height; } // one past the last row
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(const Rect& other) const;
    bool Overlaps(const Rect& other) const;
};

// A length designed at 100 % shown at `factor`, rounded up so that what
// fits at the designed size still fits; and a length measured at `factor`
// taken back to 100 %, rounded up likewise, so that shown again at that
// factor it is no shorter than measured.
int Scaled(int designed, double factor);
int Designed(int measured, double factor);

} // namespace layout
