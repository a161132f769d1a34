#pragma once
// A Cairo image surface with the few helpers every picture needs: colours
// from text, text through Pango, and encoding to PNG or baseline JPEG.
#include <cairo.h>

#include <string>

namespace datagen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;  // 0 ... 1 each; default opaque black
};

// "#RRGGBB" or "#RRGGBBAA"; answers false (and leaves out as is) otherwise.
bool ParseColour(const std::string& text, Rgba& out);
Rgba Mix(const Rgba& a, const Rgba& b, double t);
Rgba WithAlpha(const Rgba& c, double a);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr; }
  cairo_surface_t* Surface() const { return surface; }
  int Width() const { return width; }
  int Height() const { return height; }

  void SetColour(const Rgba& c) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
  void Clear() const;
  void Fill(const Rgba& c) const;
  void RoundedRect(double x, double y, double w, double h, double r) const;

  // Draws text with a Pango font description ("DejaVu Sans Bold 12px") so
  // that its ink box is centred on (cx, cy). Answers the ink width.
  double TextCentred(const std::string& text, const std::string& font, double cx, double cy, const Rgba& c) const;
  // Draws text with its logical top-left corner at (x, y); alignment 0 left,
  // 1 centred, 2 right within width w (0 = no wrapping box).
  void Text(const std::string& text, const std::string& font, double x, double y, double w, int align,
            const Rgba& c) const;
  // Ink size of text in pixels.
  void TextInk(const std::string& text, const std::string& font, double& w, double& h) const;

  // Copies other onto this canvas with its top-left at (x, y), scaled.
  void Paint(const Canvas& other, double x, double y, double scale = 1.0, double alpha = 1.0) const;

  std::string Png() const;
  std::string Jpeg(int quality) const;

 private:
  int width;                          // pixels
  int height;                         // pixels
  cairo_surface_t* surface = nullptr;  // ARGB32 image; default made by the constructor
  cairo_t* cr = nullptr;               // drawing context on surface; default made by the constructor
};

}  // namespace datagen
