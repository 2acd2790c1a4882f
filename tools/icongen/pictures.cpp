/*
 * Paints the program's icons by filling shapes one after another onto a Canvas, later fills
 * covering earlier ones. Most painters fill a shape in a dark colour, then a slightly inset copy
 * in the main colour, leaving a border band. BuildIcons pairs each icon id with a list of pixel
 * sizes and the painter that draws it, and ProgramIcons builds that list once and hands back the
 * same one after.
 */
#include "icongen/pictures.h"

namespace icongen {
namespace {

const Colour kOutline = Rgb(0x2B2B2B);
const Colour kWhite = Rgb(0xFFFFFF);
const Colour kRed = Rgb(0xD23A2E);
const Colour kYellow = Rgb(0xF5C518);
const Colour kGreen = Rgb(0x2E9E3E);
const Colour kBlue = Rgb(0x2F6FD0);
const Colour kPaper = Rgb(0xFAFAF5);

// Outer triangle in outline, inset triangle in fill, then the mark, made of a stroke and a dot, on
// top.
void WarningTriangle(Canvas& c, Colour fill, Colour mark) {
  c.Fill(Polygon({{0.5, 0.03}, {0.98, 0.92}, {0.02, 0.92}}), kOutline);
  c.Fill(Polygon({{0.5, 0.13}, {0.9, 0.86}, {0.1, 0.86}}), fill);
  c.Fill(Union({Line(0.5, 0.38, 0.5, 0.6, 0.12), Circle(0.5, 0.74, 0.065)}), mark);
}

// The outline ring is 0.48 - 0.42 = 0.06 wide.
void Disc(Canvas& c, Colour fill) {
  c.Fill(Circle(0.5, 0.5, 0.48), kOutline);
  c.Fill(Circle(0.5, 0.5, 0.42), fill);
}

// The arc's centre 0.385 and radius 0.115 span y from 0.27 to 0.5. From -90 to 90 it runs through
// the right side and meets both horizontal bars.
Shape LetterR(double w) {
  return Union({Line(0.38, 0.27, 0.38, 0.74, w), Line(0.38, 0.27, 0.5, 0.27, w),
                Arc(0.5, 0.385, 0.115, -90, 90, w), Line(0.5, 0.5, 0.38, 0.5, w),
                Line(0.49, 0.52, 0.64, 0.74, w)});
}

Shape LetterF(double w) {
  return Union({Line(0.41, 0.27, 0.41, 0.74, w), Line(0.41, 0.27, 0.64, 0.27, w),
                Line(0.41, 0.49, 0.59, 0.49, w)});
}

// The arc ends at 90 degrees, at (0.5, 0.37 + 0.14 = 0.51), where the stem begins.
Shape QuestionMark(double w) {
  return Union({Arc(0.5, 0.37, 0.14, -165, 90, w), Line(0.5, 0.51, 0.5, 0.6, w),
                Circle(0.5, 0.75, w * 0.62)});
}

/// Four heart-shaped leaves around the centre and a curved stem.
void Clover(Canvas& c, double cx, double cy, double scale) {
  // The leaf centre lies 0.2 * scale from the middle along d, and p is d turned a quarter, 0.09 *
  // scale long. Two circles sit either side of it, and a triangle runs from near the middle to
  // points 1.9 * p out. grow enlarges only the circles.
  auto leaf = [&](const double d[2], double grow) {
    double lx = cx + d[0] * 0.2 * scale, ly = cy + d[1] * 0.2 * scale;
    double px = -d[1] * 0.09 * scale, py = d[0] * 0.09 * scale;
    return Union({Circle(lx + px, ly + py, 0.105 * scale + grow),
                  Circle(lx - px, ly - py, 0.105 * scale + grow),
                  Polygon({{cx + d[0] * 0.02 * scale, cy + d[1] * 0.02 * scale},
                           {lx + 1.9 * px + d[0] * 0.02 * scale, ly + 1.9 * py + d[1] * 0.02 * scale},
                           {lx - 1.9 * px + d[0] * 0.02 * scale, ly - 1.9 * py + d[1] * 0.02 * scale}})});
  };
  // The stem is drawn first so the leaves cover its inner end. At 178 degrees it lies near (cx, cy
  // + 0.035 * scale); at 100 degrees it lies below and right.
  c.Fill(Arc(cx + 0.42 * scale, cy + 0.02 * scale, 0.42 * scale, 100, 178, 0.07 * scale),
         Rgb(0x1B5E20));
  const double dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (const auto& d : dirs) {
    // Each leaf is filled dark with the circles grown 0.03, then green at normal size, leaving a
    // dark rim. A later leaf's rim lies over an earlier leaf where they meet.
    c.Fill(leaf(d, 0.03), Rgb(0x1B5E20));
    c.Fill(leaf(d, 0.0), kGreen);
  }
}

void FirstAidCase(Canvas& c) {
  // The handle is a rounded box with a box cut from its lower middle. The body, which starts at
  // 0.26, covers the handle's lower ends below 0.34.
  c.Fill(Minus(RoundBox(0.33, 0.1, 0.67, 0.34, 0.07), Box(0.42, 0.18, 0.58, 0.34)), kOutline);
  c.Fill(RoundBox(0.04, 0.26, 0.96, 0.92, 0.1), kOutline);
  c.Fill(RoundBox(0.1, 0.32, 0.9, 0.86, 0.06), kPaper);
  c.Fill(Union({Box(0.41, 0.4, 0.59, 0.78), Box(0.29, 0.5, 0.71, 0.68)}), kRed);
}

void Folder(Canvas& c) {
  c.Fill(Polygon({{0.04, 0.16}, {0.38, 0.16}, {0.46, 0.26}, {0.96, 0.26}, {0.96, 0.88},
                  {0.04, 0.88}}),
         Rgb(0x8A6410));
  c.Fill(Polygon({{0.1, 0.22}, {0.35, 0.22}, {0.43, 0.32}, {0.9, 0.32}, {0.9, 0.82},
                  {0.1, 0.82}}),
         Rgb(0xE8B931));
  c.Fill(Box(0.1, 0.4, 0.9, 0.82), Rgb(0xF6D365));
}

// Outline page with a cut corner, paper inset 0.06, and the folded corner in a third colour. With
// lines, four strokes are added.
void Page(Canvas& c, bool lines) {
  c.Fill(Polygon({{0.14, 0.03}, {0.64, 0.03}, {0.88, 0.27}, {0.88, 0.97}, {0.14, 0.97}}),
         kOutline);
  c.Fill(Polygon({{0.2, 0.09}, {0.6, 0.09}, {0.82, 0.31}, {0.82, 0.91}, {0.2, 0.91}}), kPaper);
  c.Fill(Polygon({{0.6, 0.09}, {0.82, 0.31}, {0.6, 0.31}}), Rgb(0xC8C8C0));
  if (!lines) return;
  for (double y : {0.42, 0.56, 0.7, 0.82})
    c.Fill(Line(0.3, y, 0.72, y, 0.07), Rgb(0x6B7B8C));
}

void FloppyDisk(Canvas& c, double x0, double y0, double x1, double y1) {
  double w = x1 - x0, h = y1 - y0;
  // at maps fractions of the given box onto the canvas, so the disk scales to any rectangle. Icon
  // 17 uses x from 0.46 to 0.98, over a page.
  auto at = [&](double fx, double fy) { return std::pair<double, double>{x0 + fx * w, y0 + fy * h}; };
  c.Fill(RoundBox(x0, y0, x1, y1, 0.08 * w), kOutline);
  auto [ix0, iy0] = at(0.08, 0.08);
  auto [ix1, iy1] = at(0.92, 0.92);
  c.Fill(RoundBox(ix0, iy0, ix1, iy1, 0.05 * w), kBlue);
  auto [lx0, ly0] = at(0.22, 0.08);
  auto [lx1, ly1] = at(0.78, 0.45);
  c.Fill(Box(lx0, ly0, lx1, ly1), kPaper);
  auto [sx0, sy0] = at(0.28, 0.62);
  auto [sx1, sy1] = at(0.72, 0.92);
  c.Fill(Box(sx0, sy0, sx1, sy1), Rgb(0x9DB3CF));
}

void ArchiveBox(Canvas& c) {
  c.Fill(RoundBox(0.06, 0.2, 0.94, 0.92, 0.06), Rgb(0x5D3A12));
  c.Fill(RoundBox(0.12, 0.26, 0.88, 0.86, 0.04), Rgb(0xC58B3E));
  c.Fill(Box(0.06, 0.2, 0.94, 0.38), Rgb(0x5D3A12));
  c.Fill(Box(0.12, 0.24, 0.88, 0.34), Rgb(0xDBA45A));
  c.Fill(RoundBox(0.38, 0.46, 0.62, 0.56, 0.03), Rgb(0x3B250B));
}

void Magnifier(Canvas& c) {
  c.Fill(Line(0.62, 0.62, 0.9, 0.9, 0.18), kOutline);
  c.Fill(Circle(0.4, 0.4, 0.3), kOutline);
  c.Fill(Circle(0.4, 0.4, 0.21), Rgb(0xBFE0F7));
  c.Fill(Arc(0.4, 0.4, 0.13, 180, 260, 0.06), kWhite);
}

void Landscape(Canvas& c) {
  c.Fill(RoundBox(0.04, 0.12, 0.96, 0.88, 0.06), kOutline);
  c.Fill(Box(0.11, 0.19, 0.89, 0.81), Rgb(0x9BD3F5));
  // Each hill is a circle minus everything outside the inner frame. The first circle reaches y
  // 1.45 but is cut off at 0.81.
  c.Fill(Minus(Circle(0.36, 1.0, 0.45), Minus(Box(0, 0, 1, 1), Box(0.11, 0.19, 0.89, 0.81))),
         kGreen);
  c.Fill(Minus(Circle(0.8, 1.05, 0.35), Minus(Box(0, 0, 1, 1), Box(0.11, 0.19, 0.89, 0.81))),
         Rgb(0x1B7A2B));
  c.Fill(Circle(0.72, 0.36, 0.1), kYellow);
}

void ApplicationLogo(Canvas& c) {
  c.Fill(Circle(0.5, 0.5, 0.48), Rgb(0x1B5E20));
  c.Fill(Circle(0.5, 0.5, 0.44), Rgb(0xE8F5E9));
  Clover(c, 0.5, 0.47, 0.95);
}

// small, medium and large differ in which size comes first and whether 48 is included. Several ids
// reuse one painter, and id 27 paints nothing, leaving every pixel transparent.
std::vector<IconPicture> BuildIcons() {
  const std::vector<int> small{16, 32};
  const std::vector<int> medium{32, 16};
  const std::vector<int> large{48, 32, 16};
  return {
      {kApplicationIconId, {48, 32, 16}, ApplicationLogo},
      {10, small, Folder},
      {11, medium, [](Canvas& c) { Disc(c, kBlue); c.Fill(LetterF(0.11), kWhite); }},
      {12, small, FirstAidCase},
      {13, small, Magnifier},
      {14, small, [](Canvas& c) { Page(c, true); }},
      {15, small, [](Canvas& c) {
         c.Fill(Union({Circle(0.5, 0.18, 0.12), Line(0.5, 0.42, 0.5, 0.84, 0.22),
                       Line(0.36, 0.86, 0.64, 0.86, 0.1)}),
                kBlue);
       }},
      {16, large, [](Canvas& c) { Clover(c, 0.5, 0.48, 1.05); }},
      {17, small, [](Canvas& c) { Page(c, true); FloppyDisk(c, 0.46, 0.5, 0.98, 1.0); }},
      {18, medium, [](Canvas& c) { Clover(c, 0.5, 0.47, 1.05); }},
      {19, large, FirstAidCase},
      {20, large, ApplicationLogo},
      {21, small, [](Canvas& c) { Disc(c, kBlue); c.Fill(QuestionMark(0.12), kWhite); }},
      {22, medium, [](Canvas& c) { WarningTriangle(c, kYellow, kOutline); }},
      {23, medium, ArchiveBox},
      {24, medium, [](Canvas& c) { Disc(c, kRed); c.Fill(LetterR(0.11), kWhite); }},
      {25, small, [](Canvas& c) {
         Page(c, true);
         c.Fill(Union({Line(0.22, 0.3, 0.86, 0.94, 0.2), Line(0.86, 0.3, 0.22, 0.94, 0.2)}),
                kRed);
       }},
      {26, small, [](Canvas& c) { FloppyDisk(c, 0.04, 0.04, 0.96, 0.96); }},
      {27, small, [](Canvas&) {}},
      {28, medium, [](Canvas& c) { WarningTriangle(c, kRed, kWhite); }},
      {29, medium, [](Canvas& c) { WarningTriangle(c, kBlue, kWhite); }},
      {30, medium, [](Canvas& c) { WarningTriangle(c, kGreen, kWhite); }},
      {31, small, Landscape},
      {32, medium, FirstAidCase},
  };
}

}  // namespace

const std::vector<IconPicture>& ProgramIcons() {
  // A function-local static is built on the first call only, and the language makes that start-up
  // happen once even when several threads call at the same time.
  static const std::vector<IconPicture> icons = BuildIcons();
  return icons;
}

}  // namespace icongen
