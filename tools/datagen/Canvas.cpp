/*
 * Wraps one Cairo ARGB32 image surface and its drawing context, created together in the
 * constructor and destroyed together in the destructor. Around them sit colour parsing and mixing,
 * Pango text drawing and measuring, copying one canvas onto another, and encoding the pixels into
 * PNG or JPEG byte strings. The text helpers build a fresh layout on each call and release it
 * before returning. Helpers that change operator, colour or transform wrap the change in
 * cairo_save/cairo_restore, so the caller's state survives.
 */
#include "datagen/Canvas.h"

#include <jpeglib.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace datagen {

bool ParseColour(const std::string& text, Rgba& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  // With seven characters i takes 0, 2 and 4, and alpha keeps 255; with nine it also takes 6.
  // Example: "#FF8000" gives bytes 255, 128, 0, 255, so r 1, g about 0.502, b 0, a 1.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned byte = 0;
    if (std::sscanf(text.c_str() + 1 + i, "%2x", &byte) != 1) return false;
    v[i / 2] = byte;
  }
  out = {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
  return true;
}

// Blends every channel linearly, alpha included: t 0 gives a, t 1 gives b, and t 0.25 from black
// to white gives grey 0.25.
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(const Rgba& c, double a) { return {c.r, c.g, c.b, a}; }

Canvas::Canvas(int w, int h) : width(w), height(h) {
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr = cairo_create(surface);
}

Canvas::~Canvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

void Canvas::Clear() const {
  cairo_save(cr);
  // CLEAR turns every pixel transparent whatever the source; save and restore keep the operator
  // away from later drawing.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Canvas::Fill(const Rgba& c) const {
  cairo_save(cr);
  // SOURCE replaces pixels instead of blending, so a half-transparent colour leaves
  // half-transparent pixels rather than tinting what was there.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetColour(c);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double r) const {
  const double pi = 3.14159265358979;
  // Only builds the path, on a new sub-path so it is not joined to the current point; the caller
  // fills, strokes or clips it. The quarter arcs run clockwise from the top-right corner, and
  // cairo_arc links each one to the last with a straight edge.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

namespace {

PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, const std::string& font) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  return layout;
}

}  // namespace

double Canvas::TextCentred(const std::string& text, const std::string& font, double cx, double cy,
                           const Rgba& c) const {
  PangoLayout* layout = MakeLayout(cr, text, font);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  cairo_save(cr);
  SetColour(c);
  // Subtracting the ink offsets centres the drawn ink, not the logical box. Example: ink at (1, 4)
  // sized 20 x 10 with centre (50, 50) moves to (39, 41), so the ink covers x 40 ... 60 and y 45
  // ... 55.
  cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
  return ink.width;
}

void Canvas::Text(const std::string& text, const std::string& font, double x, double y, double w, int align,
                  const Rgba& c) const {
  PangoLayout* layout = MakeLayout(cr, text, font);
  // Alignment only has an effect inside a wrapping box, so it is set only when w is positive;
  // align values other than 1 and 2 fall back to left.
  if (w > 0) {
    pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, align == 1 ? PANGO_ALIGN_CENTER : align == 2 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
  }
  cairo_save(cr);
  SetColour(c);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

void Canvas::TextInk(const std::string& text, const std::string& font, double& w, double& h) const {
  PangoLayout* layout = MakeLayout(cr, text, font);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  w = ink.width;
  h = ink.height;
  g_object_unref(layout);
}

void Canvas::Paint(const Canvas& other, double x, double y, double scale, double alpha) const {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, other.surface, 0, 0);
  // Smoother filtering is asked for only when the copy is scaled; at scale 1 the pixels map one to
  // one.
  if (scale != 1.0) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

namespace {

// Cairo calls this once for each chunk of PNG data, and each chunk is appended to the string
// passed as closure.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string Canvas::Png() const {
  cairo_surface_flush(surface);
  std::string bytes;
  cairo_surface_write_to_png_stream(surface, AppendPng, &bytes);
  return bytes;
}

std::string Canvas::Jpeg(int quality) const {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);

  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates buffer and sets size as it writes; the bytes are copied into the string, and
  // the buffer is then released with free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    // Cairo keeps premultiplied B, G, R, A words; the pictures written as
    // JPEG are opaque, so the colour bytes are the colour.
    const unsigned char* src = data + static_cast<std::size_t>(info.next_scanline) * stride;
    for (int x = 0; x < width; ++x) {
      // Reading whole 32-bit words lets the shifts pick red (bits 16 ... 23), green and blue
      // whatever the machine's byte order; alpha in the top byte is dropped.
      const uint32_t px = reinterpret_cast<const uint32_t*>(src)[x];
      row[x * 3 + 0] = static_cast<unsigned char>((px >> 16) & 0xFF);
      row[x * 3 + 1] = static_cast<unsigned char>((px >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<unsigned char>(px & 0xFF);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace datagen
