#pragma once
// A small anti-aliased drawing surface for the program's icons: shapes are
// tests in unit coordinates (0..1 across, 0..1 down) and each pixel takes
// the share of its sub-samples that fall inside.

#include <cstdint>
#include <functional>
#include <vector>

namespace icongen {

struct Colour {
  double R = 0, G = 0, B = 0, A = 1;
};

/// Colour from 0xRRGGBB with full opacity.
Colour Rgb(std::uint32_t rgb);

using Shape = std::function<bool(double x, double y)>;

Shape Circle(double cx, double cy, double r);
Shape Ring(double cx, double cy, double r, double width);
Shape Box(double x0, double y0, double x1, double y1);
Shape RoundBox(double x0, double y0, double x1, double y1, double radius);
Shape Polygon(std::vector<std::pair<double, double>> points);
/// A stroke of the given width along the segment, with round ends.
Shape Line(double x0, double y0, double x1, double y1, double width);
/// A stroke along a circular arc from angle a0 to a1 (degrees, clockwise from east).
Shape Arc(double cx, double cy, double r, double a0, double a1, double width);
Shape Union(std::vector<Shape> parts);
/// Inside a but not inside b.
Shape Minus(Shape a, Shape b);

class Canvas {
 public:
  explicit Canvas(int size);
  int Size() const { return size_; }
  void Fill(const Shape& shape, Colour colour);
  /// Pixels as 32-bit BGRA rows, top row first, alpha not premultiplied.
  std::vector<std::uint8_t> Bgra() const;

 private:
  int size_;
  std::vector<Colour> pixels_;
};

}  // namespace icongen
