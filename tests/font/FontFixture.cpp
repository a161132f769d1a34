/*
 * Builds the test font's XML description in memory and reads a renderer's open batch back as
 * quads. fTestGlyphs supplies the glyphs to fDescription, whose text the tests load with pugixml
 * into a font. After drawing, fQuads turns each group of four batch vertices into one Quad.
 */
#include "FontFixture.h"

#include <sstream>

namespace FONT_TEST {

std::vector<Glyph> fTestGlyphs() {
  std::vector<Glyph> glyphs = {
      {1, 0, 0, 0, 0, 0},     {'A', 0, 0, 10, 16, 2},  {'B', 10, 0, 12, 16, 0},
      {'C', 22, 0, 8, 16, 4}, {' ', 30, 0, 6, 16, 0},  {'%', 36, 0, 9, 16, 0},
  };
  // The digits sit on a second row at y 20, each 7 wide; for example '3' starts at x 21. With the
  // six glyphs above, that makes 16.
  for (int d = 0; d < 10; ++d) glyphs.push_back({'0' + d, 7 * d, 20, 7, 16, 0});
  return glyphs;
}

// Every glyph gets xoffset 1 and an xadvance of its width + 5. A count of 0 or more is written as
// given, which lets tests announce a number that disagrees with the glyphs.
std::string fDescription(const std::vector<Glyph>& glyphs, int lineHeight, int count) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\"?>\n<font>\n\t<info face=\"test\" size=\"16\"/>\n"
      << "\t<common lineHeight=\"" << lineHeight << "\" base=\"16\" scaleW=\"128\" scaleH=\"64\" pages=\"1\"/>\n"
      << "\t<pages><page id=\"0\" file=\"test.png\"/></pages>\n"
      << "\t<chars count=\"" << (count < 0 ? static_cast<int>(glyphs.size()) : count) << "\">\n";
  for (const Glyph& g : glyphs) {
    xml << "\t\t<char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
        << "\" height=\"" << g.height << "\" xoffset=\"1\" yoffset=\"" << g.yoffset << "\" xadvance=\"" << g.width + 5
        << "\" page=\"0\" chnl=\"15\"/>\n";
  }
  xml << "\t</chars>\n</font>\n";
  return xml.str();
}

std::vector<Quad> fQuads(const KOR::KC_RENDER& render) {
  std::vector<Quad> quads;
  const KOR::KS_VERTEX3* v = render.fGetBatchVertices();
  // i + 3 < count skips a trailing partial quad. Vertex 0 is taken as the top-left corner and
  // vertex 2 as the opposite one, so the size is their difference.
  for (int i = 0; i + 3 < render.fGetBatchVertexCount(); i += 4) {
    quads.push_back({v[i].pos.x, v[i].pos.y, v[i + 2].pos.x - v[i].pos.x, v[i + 2].pos.y - v[i].pos.y, v[i].u,
                     v[i].v, v[i + 2].u, v[i + 2].v, v[i].color});
  }
  return quads;
}

}  // namespace FONT_TEST
