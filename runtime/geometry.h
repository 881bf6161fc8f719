/*
 * Supplies the plane arithmetic for placing, painting and hit testing, with y growing downwards.
 * Matrices compose like functions: in `outer * inner` the inner one acts first, so a child's
 * matrix stands to the right of its parent's. Rectangles may come out with a negative size, and
 * empty() is the test for that.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

struct Point {
  float x = 0, y = 0;

  Point operator+(Point p) const { return {x + p.x, y + p.y}; }
  Point operator-(Point p) const { return {x - p.x, y - p.y}; }
  Point operator*(float k) const { return {x * k, y * k}; }
  bool operator==(const Point&) const = default;

  void fields(auto& archive) { archive(x, y); }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  bool empty() const { return w <= 0 || h <= 0; }
  // The right and bottom edges are outside, so a point on the border of two abutting rectangles
  // belongs to just one.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& r) const { return !intersection(r).empty(); }
  bool operator==(const Rect&) const = default;

  void fields(auto& archive) { archive(x, y, w, h); }

  // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 yield left 20 and
  // width -10. Check empty() before using the result.
  Rect intersection(const Rect& r) const {
    const float left = std::max(x, r.x), top = std::max(y, r.y);
    return {left, top, std::min(right(), r.right()) - left, std::min(bottom(), r.bottom()) - top};
  }

  // The whole pixels around it, and those inside it.
  Rect pixelsAround() const {
    // A span from 1.2 to 4.2 becomes 1 to 5 here, and 2 to 4 in pixelsWithin().
    const float left = std::floor(x), top = std::floor(y);
    return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
  }
  Rect pixelsWithin() const {
    const float left = std::ceil(x), top = std::ceil(y);
    return {left, top, std::floor(right()) - left, std::floor(bottom()) - top};
  }

  Rect joined(const Rect& r) const {
    // An empty rectangle adds nothing; otherwise a default one would drag the union out to the
    // origin.
    if (empty()) return r;
    if (r.empty()) return *this;
    const float left = std::min(x, r.x), top = std::min(y, r.y);
    return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
  }
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then turns clockwise, then moves.
  static Matrix place(Point at, float degrees = 0, float scaleX = 1, float scaleY = 1) {
    // Spares the sine and cosine when nothing is turned.
    if (degrees == 0) return {scaleX, 0, 0, scaleY, at.x, at.y};
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle), sin = std::sin(angle);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, at.x, at.y};
  }

  Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  Matrix operator*(const Matrix& m) const {
    // The inner offset takes the whole outer transform, but the other four numbers only its linear
    // part.
    const Point origin = *this * Point{m.tx, m.ty};
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
            b * m.c + d * m.d, origin.x,          origin.y};
  }

  // The upright box around the transformed rectangle.
  Rect operator*(const Rect& r) const {
    if (r.empty()) return {};
    const Point middle = *this * r.centre();
    // Centre maps to centre, and absolute values keep the size positive under mirroring. A quarter
    // turn makes 10 by 4 into 4 by 10.
    const float w = std::abs(a) * r.w + std::abs(c) * r.h;
    const float h = std::abs(b) * r.w + std::abs(d) * r.h;
    return {middle.x - w / 2, middle.y - h / 2, w, h};
  }

  bool invertible() const { return a * d != b * c; }

  Matrix inverse() const {
    // Needs invertible() to hold, since the divisor is the determinant.
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  void fields(auto& archive) { archive(r, g, b, a); }
};

}  // namespace rt
