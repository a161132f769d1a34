#pragma once
// The screen pictures of one run: each is drawn once into a canvas, encoded
// (PNG, or baseline JPEG for ".jpg" names) into the pack its resource name
// belongs to, and kept so the review sheets can compose the screens from
// the very pictures the game will read.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "datagen/Canvas.h"
#include "datagen/Generator.h"

namespace datagen {

struct ArtImage {
  std::shared_ptr<Canvas> canvas;  // the picture; default none
  int cells = 1;                   // cells side by side (strips); default 1
};

class ArtBook {
 public:
  explicit ArtBook(Generator& generator) : gen(generator) {}

  using Draw = std::function<void(const Canvas&)>;
  using DrawCell = std::function<void(const Canvas&, int cell)>;

  // Draws a picture of w x h and stores it under its resource name.
  const Canvas& Add(const std::string& resource, int w, int h, const Draw& draw);
  // A strip of cells side by side, each cellW x cellH, drawn one by one with
  // the cell's corner at the origin and clipped to it.
  const Canvas& Strip(const std::string& resource, int cellW, int cellH, int cells, const DrawCell& draw);
  // Stores a finished PNG made elsewhere (the level thumbnails); false when
  // the bytes are no PNG.
  bool AddPng(const std::string& resource, const std::string& png);
  // Keeps a picture for the review sheets only (it is in a pack already).
  void KeepForReview(const std::string& resource, std::shared_ptr<Canvas> canvas) {
    images[resource] = {std::move(canvas), 1};
  }
  // A picture by resource name or bare file name; nullptr when not drawn.
  const ArtImage* Find(const std::string& name) const;
  const std::map<std::string, ArtImage>& Images() const { return images; }
  Generator& Gen() const { return gen; }

  // The pack a resource name goes to ("data/buttons/..." -> "data/btns").
  static std::string PackOf(const std::string& resource);
  // A canvas holding a PNG's pixels; nullptr when the bytes are no PNG.
  static std::shared_ptr<Canvas> Decode(const std::string& png);

 private:
  void Store(const std::string& resource, std::shared_ptr<Canvas> canvas, int cells);

  Generator& gen;                          // the run
  std::map<std::string, ArtImage> images;  // by resource name; default empty
};

}  // namespace datagen
