/*
 * Encodes each picture into a generator pack and keeps its canvas in a map keyed by resource name.
 * Add and Strip draw into a new canvas and pass it to Store, which picks the pack from the name's
 * prefix and the encoding from its suffix. AddPng decodes ready-made bytes instead of drawing
 * them. Find looks names up later for the review sheets.
 */
#include "datagen/ArtBook.h"

namespace datagen {

std::string ArtBook::PackOf(const std::string& resource) {
  // These are prefix tests, because rfind from position 0 can only match at the start. So
  // "data/buttons/ok.png" maps here, but "x/data/buttons/ok.png" does not. A name that matches no
  // prefix gets an empty string.
  if (resource.rfind("data/buttons/", 0) == 0) return "data/btns";
  if (resource.rfind("data/surfaces/", 0) == 0) return "data/surfaces";
  if (resource.rfind("data/trophies/", 0) == 0) return "data/trophies";
  if (resource.rfind("data/tiles/", 0) == 0) return "data/tiles";
  if (resource.rfind("data/particles/", 0) == 0) return "data/particles";
  return "";
}

const Canvas& ArtBook::Add(const std::string& resource, int w, int h, const Draw& draw) {
  auto canvas = std::make_shared<Canvas>(w, h);
  draw(*canvas);
  Store(resource, canvas, 1);
  return *canvas;
}

const Canvas& ArtBook::Strip(const std::string& resource, int cellW, int cellH, int cells, const DrawCell& draw) {
  auto canvas = std::make_shared<Canvas>(cellW * cells, cellH);
  cairo_t* cr = canvas->Cr();
  // Each cell is clipped to its own column and translated so the callback draws from (0,0). With
  // cellW 40, cell 2 covers x 80 to 120. The save and restore pair undoes both the clip and the
  // translation before the next cell.
  for (int i = 0; i < cells; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, i * cellW, 0, cellW, cellH);
    cairo_clip(cr);
    cairo_translate(cr, i * cellW, 0);
    draw(*canvas, i);
    cairo_restore(cr);
  }
  Store(resource, canvas, cells);
  return *canvas;
}

void ArtBook::Store(const std::string& resource, std::shared_ptr<Canvas> canvas, int cells) {
  const std::string pack = PackOf(resource);
  if (pack.empty()) {
    gen.Diag().Error(resource, "no pack takes this resource name");
    return;
  }
  // The name must be longer than 4 characters, so a bare ".jpg" is still encoded as PNG.
  const bool jpeg = resource.size() > 4 && resource.compare(resource.size() - 4, 4, ".jpg") == 0;
  gen.Pack(pack).Add(resource, jpeg ? canvas->Jpeg(90) : canvas->Png());
  images[resource] = {std::move(canvas), cells};
}

namespace {

struct PngReader {
  const std::string* bytes;
  std::size_t at;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  PngReader* r = static_cast<PngReader*>(closure);
  // A read past the end fails, which makes cairo report an error status that Decode checks.
  if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  r->bytes->copy(reinterpret_cast<char*>(data), length, r->at);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::shared_ptr<Canvas> ArtBook::Decode(const std::string& png) {
  PngReader reader{&png, 0};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // The decoded pixels are painted onto a fresh canvas of the same size, so they are held like
  // drawn pictures.
  auto canvas = std::make_shared<Canvas>(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  cairo_set_source_surface(canvas->Cr(), surface, 0, 0);
  cairo_paint(canvas->Cr());
  cairo_surface_destroy(surface);
  return canvas;
}

bool ArtBook::AddPng(const std::string& resource, const std::string& png) {
  std::shared_ptr<Canvas> canvas = Decode(png);
  if (!canvas) return false;
  gen.Pack(PackOf(resource)).Add(resource, png);
  images[resource] = {std::move(canvas), 1};
  return true;
}

const ArtImage* ArtBook::Find(const std::string& name) const {
  auto it = images.find(name);
  if (it != images.end()) return &it->second;
  // A bare file name, or the tail of a name after one of its folders.
  for (const auto& [resource, image] : images) {
    if (resource.size() > name.size() && resource.compare(resource.size() - name.size(), name.size(), name) == 0 &&
        resource[resource.size() - name.size() - 1] == '/')
      return &image;
  }
  return nullptr;
}

}  // namespace datagen
