/*
 * Draws anti-aliased icon pictures from shapes that are yes-or-no tests on a point in unit
 * coordinates. Circle, Box, Polygon and Line test a point directly. Arc is a Union of short Lines,
 * and Minus removes one shape from another. Canvas::Fill samples a 4 by 4 grid inside each pixel
 * and lays the colour, weighted by the share of hits, over what the pixel already holds. Bgra then
 * turns the stored doubles into bytes, so the order of Fill calls decides what lies on top.
 */
#include "icongen/canvas.h"

#include <algorithm>
#include <cmath>

namespace icongen {
namespace {

// 4 by 4 gives 16 samples per pixel, so coverage moves in sixteenths.
constexpr int kSubSamples = 4;
constexpr double kPi = 3.14159265358979323846;

// Projects the point onto the segment, with t clamped to 0..1. Past either end the distance is
// measured to that end point, which gives Line its round ends. A zero-length segment measures to
// its single point.
double SegmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
  double dx = x1 - x0, dy = y1 - y0;
  double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0);
  double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

// Each channel byte is divided by 255: 0x80 becomes 128 / 255, about 0.502.
Colour Rgb(std::uint32_t rgb) {
  return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                1.0};
}

Shape Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// Inside when the distance from the centre lies between r - width and r, so the band grows inward
// from r.
Shape Ring(double cx, double cy, double r, double width) {
  return [=](double x, double y) {
    double d = std::hypot(x - cx, y - cy);
    return d <= r && d >= r - width;
  };
}

Shape Box(double x0, double y0, double x1, double y1) {
  return [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

// Clamps the point into the box shrunk by radius on each side. The point is inside when it lies
// within radius of that clamped point, so only the corners become rounded.
Shape RoundBox(double x0, double y0, double x1, double y1, double radius) {
  return [=](double x, double y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    double cx = std::clamp(x, x0 + radius, x1 - radius);
    double cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

// Even-odd test: each edge that crosses the horizontal line at y to the right of x flips inside.
// An empty point list never enters the loop and returns false.
Shape Polygon(std::vector<std::pair<double, double>> points) {
  return [points = std::move(points)](double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      auto [xi, yi] = points[i];
      auto [xj, yj] = points[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

Shape Line(double x0, double y0, double x1, double y1, double width) {
  return [=](double x, double y) {
    return SegmentDistance(x, y, x0, y0, x1, y1) <= width / 2;
  };
}

// Approximated by 24 straight round-ended strokes, with degrees turned to radians. Since y grows
// downward, rising angles run clockwise: -90 to 90 goes from the top through the right to the
// bottom, in 7.5 degree steps.
Shape Arc(double cx, double cy, double r, double a0, double a1, double width) {
  std::vector<Shape> pieces;
  const int steps = 24;
  for (int i = 0; i < steps; ++i) {
    double t0 = (a0 + (a1 - a0) * i / steps) * kPi / 180;
    double t1 = (a0 + (a1 - a0) * (i + 1) / steps) * kPi / 180;
    pieces.push_back(Line(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1),
                          cy + r * std::sin(t1), width));
  }
  return Union(std::move(pieces));
}

Shape Union(std::vector<Shape> parts) {
  return [parts = std::move(parts)](double x, double y) {
    for (const Shape& part : parts)
      if (part(x, y)) return true;
    return false;
  };
}

Shape Minus(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

Canvas::Canvas(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size,
                                                 Colour{0, 0, 0, 0}) {}

void Canvas::Fill(const Shape& shape, Colour colour) {
  // Sample centres fall at (px * 4 + sx + 0.5) / (size * 4). On a 16-pixel canvas, the first
  // sample of pixel 0 is 0.5 / 64, about 0.0078.
  const double step = 1.0 / (size_ * kSubSamples);
  for (int py = 0; py < size_; ++py) {
    for (int px = 0; px < size_; ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSubSamples; ++sy)
        for (int sx = 0; sx < kSubSamples; ++sx)
          if (shape((px * kSubSamples + sx + 0.5) * step, (py * kSubSamples + sy + 0.5) * step))
            ++hits;
      if (hits == 0) continue;
      // Coverage scales the colour's alpha: 8 of 16 hits with an opaque colour give 0.5.
      double a = colour.A * hits / (kSubSamples * kSubSamples);
      Colour& dst = pixels_[static_cast<std::size_t>(py) * size_ + px];
      // Blends the new colour over the pixel. Colours are stored without premultiplying, so each
      // is weighted by its alpha and the sum is divided by the new alpha. The check below skips
      // that division when the result is 0.
      double outA = a + dst.A * (1 - a);
      if (outA <= 0) continue;
      dst.R = (colour.R * a + dst.R * dst.A * (1 - a)) / outA;
      dst.G = (colour.G * a + dst.G * dst.A * (1 - a)) / outA;
      dst.B = (colour.B * a + dst.B * dst.A * (1 - a)) / outA;
      dst.A = outA;
    }
  }
}

// Writes bytes B, G, R, A for each pixel in stored order, so rows run top first.
std::vector<std::uint8_t> Canvas::Bgra() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  // Clamps to 0..1, scales to 255 and rounds to nearest: 0.5 becomes lround(127.5) = 128.
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  for (const Colour& c : pixels_) {
    bytes.push_back(byte(c.B));
    bytes.push_back(byte(c.G));
    bytes.push_back(byte(c.R));
    bytes.push_back(byte(c.A));
  }
  return bytes;
}

}  // namespace icongen
