// A set of pixels of one tile-sized area, built from simple shapes.
#pragma once

#include <utility>
#include <vector>

namespace pixelart {

class Mask {
public:
    Mask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const;
    void set(int x, int y, bool on = true);

    // All shapes take inclusive pixel coordinates; a pixel is in when its centre is.
    Mask& rect(int x0, int y0, int x1, int y1);
    Mask& ellipse(double cx, double cy, double rx, double ry);
    Mask& polygon(const std::vector<std::pair<double, double>>& points);
    Mask& line(double x0, double y0, double x1, double y1, double thickness);
    Mask& unite(const Mask& other);
    Mask& subtract(const Mask& other);
    Mask& intersect(const Mask& other);
    // Adds the mirror image about the tile's vertical centre line.
    Mask& symmetric();
    Mask shifted(int dx, int dy) const;
    Mask& keepInside(int x0, int y0, int x1, int y1);
    bool empty() const;
    int count() const;

private:
    int width_;
    int height_;
    std::vector<unsigned char> bits_;
};

}  // namespace pixelart
