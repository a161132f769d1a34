/*
 * Builds Ogg byte streams in memory for the video tests and predicts the colours a decoder should
 * show for them. The Theora and Vorbis encoders each feed packets into one ogg_stream_state, and
 * appendPages copies each finished page's header and body bytes onto the returned string. Header
 * packets are flushed onto pages of their own before any data packet goes in, and a closing flush
 * writes out whatever the stream still holds. The colour prediction repeats the luma ramp used for
 * the encoded frames, so a test can compare a decoded pixel with the value expected at the same
 * position.
 */
#include "VideoFixture.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace VIDEO_TEST {

namespace {

// Drains every page the stream can give into out. With flush set, ogg_stream_flush also emits a
// partly filled page, so a header can end its page; otherwise ogg_stream_pageout returns only full
// pages and leftover packets wait for a later call.
void appendPages(ogg_stream_state& stream, std::string& out, bool flush) {
  ogg_page page;
  while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }
}

// Clamps to 0..255, then truncates toward zero: 261.7 gives 255 and 12.9 gives 12.
int clampInt(double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

std::string fTheora(int width, int height, const std::vector<Flat>& frames) {
  // Rounds up to a multiple of 16 because Theora codes whole blocks: a width of 16 stays 16, and
  // 17 becomes (17 + 15) & ~15 = 32.
  const int frameWidth = (width + 15) & ~15;
  const int frameHeight = (height + 15) & ~15;
  th_info info;
  th_info_init(&info);
  info.frame_width = static_cast<ogg_uint32_t>(frameWidth);
  info.frame_height = static_cast<ogg_uint32_t>(frameHeight);
  info.pic_width = static_cast<ogg_uint32_t>(width);
  info.pic_height = static_cast<ogg_uint32_t>(height);
  info.pic_x = 0;
  info.pic_y = 0;
  info.colorspace = TH_CS_UNSPECIFIED;
  info.pixel_fmt = TH_PF_420;
  info.fps_numerator = 30;
  info.fps_denominator = 1;
  info.aspect_numerator = 1;
  info.aspect_denominator = 1;
  info.quality = 63;
  info.target_bitrate = 0;
  info.keyframe_granule_shift = 6;
  // th_info_clear runs whether or not the allocation succeeded; a failed encoder yields an empty
  // string, which callers can detect by its size.
  th_enc_ctx* encoder = th_encode_alloc(&info);
  th_info_clear(&info);
  if (encoder == nullptr) return {};

  std::string out;
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x1D);
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  bool first = true;
  // Returns a positive value while header packets remain. The first header is flushed alone so
  // that it starts the file on its own page, and the others are flushed together after the loop.
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
    ogg_stream_packetin(&stream, &packet);
    // The first header has a page of its own.
    if (first) appendPages(stream, out, true);
    first = false;
  }
  appendPages(stream, out, true);
  th_comment_clear(&comment);

  // 4:2:0 chroma planes are half size in each direction, so a 16 x 16 frame has 8 x 8 Cb and Cr
  // planes.
  const int chromaWidth = frameWidth / 2;
  const int chromaHeight = frameHeight / 2;
  std::vector<unsigned char> luma(static_cast<size_t>(frameWidth * frameHeight));
  std::vector<unsigned char> cb(static_cast<size_t>(chromaWidth * chromaHeight));
  std::vector<unsigned char> cr(cb.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    for (int y = 0; y < frameHeight; ++y) {
      for (int x = 0; x < frameWidth; ++x)
        luma[static_cast<size_t>(y * frameWidth + x)] = static_cast<unsigned char>(clampInt(frames[i].y + frames[i].ramp * (x + 2 * y)));
    }
    std::fill(cb.begin(), cb.end(), frames[i].cb);
    std::fill(cr.begin(), cr.end(), frames[i].cr);
    th_ycbcr_buffer picture = {{frameWidth, frameHeight, frameWidth, luma.data()},
                               {chromaWidth, chromaHeight, chromaWidth, cb.data()},
                               {chromaWidth, chromaHeight, chromaWidth, cr.data()}};
    th_encode_ycbcr_in(encoder, picture);
    // Set only for the final frame, so the encoder marks that frame's packet as the end of the
    // stream.
    const int last = i + 1 == frames.size() ? 1 : 0;
    while (th_encode_packetout(encoder, last, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    appendPages(stream, out, false);
  }
  appendPages(stream, out, true);
  ogg_stream_clear(&stream);
  th_encode_free(encoder);
  return out;
}

std::string fVorbisOnly() {
  vorbis_info info;
  vorbis_info_init(&info);
  // Mono, 44100 Hz, VBR quality 0.1. If setup fails, the info is cleared and an empty string is
  // returned.
  if (vorbis_encode_init_vbr(&info, 1, 44100, 0.1f) != 0) {
    vorbis_info_clear(&info);
    return {};
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x0A);
  std::string out;
  ogg_packet header, commentHeader, codeHeader;
  // The identification header gets a page of its own, and then the comment and codebook headers
  // are flushed together, the same layout fTheora uses.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  appendPages(stream, out, true);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  appendPages(stream, out, true);

  // Writes 2048 silent samples into channel 0. The zero-length write that follows marks the end of
  // input, so the blockout loop drains every remaining block.
  float** samples = vorbis_analysis_buffer(&dsp, 2048);
  std::fill(samples[0], samples[0] + 2048, 0.0f);
  vorbis_analysis_wrote(&dsp, 2048);
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) ogg_stream_packetin(&stream, &packet);
  }
  appendPages(stream, out, true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

void fExpectedBgr(const Flat& c, int bgr[3], int x, int y) {
  const double u = c.cb - 128.0;
  const double v = c.cr - 128.0;
  const double l = clampInt(c.y + c.ramp * (x + 2 * y));
  bgr[0] = clampInt(l + 1.732 * u);
  bgr[1] = clampInt(l - 0.698 * v - 0.336 * u);
  bgr[2] = clampInt(l + 1.371 * v);
}

}  // namespace VIDEO_TEST
