// Video texture.
//   construction ...... constructors, fInit, Close
//   opening ............ fOpenVideo, fReadBlock
//   playing ............ fUpdate, fNextPacket, fDecodeFrame, fEndOfFile
//   pixels ............. fConvert, TextureFill
#include "render/KC_VIDEOTEXTURE.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "render/KC_RENDER.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

namespace {

// The number of bytes asked of the file per read; the Ogg sync buffer grows by this much each
// time.
constexpr long kBlock = 8192;
// Seconds of tolerance on the frame clock.
constexpr float kDueSlack = 1e-4f;
// A file that has not shown its three headers within this much is not a
// video we can play (real headers take a few kilobytes).
constexpr long kHeaderLimit = 4L * 1024 * 1024;

// The value is clamped before the cast because converting a float outside 0 to 255 to uint8_t is
// undefined.
uint8_t clampByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

// Prefers the global renderer and falls back to the current context. Either may be null, and then
// texture work is skipped.
KC_RENDER* fRenderer() { return kcRENDER != nullptr ? kcRENDER : KC_RENDER::_context; }

}  // namespace

// --- construction ---------------------------------------------------------------------

KC_VIDEOTEXTURE::KC_VIDEOTEXTURE(const char* path, bool loop, float framesPerSecond) {
  // The result code is dropped, so a failed open leaves the object closed with no texture.
  fInit(path, loop, framesPerSecond);
}

KC_VIDEOTEXTURE::KC_VIDEOTEXTURE(std::FILE* stream, bool loop, float framesPerSecond) {
  fInit(stream, loop, framesPerSecond);
}

// The file is closed only when this object opened it.
KC_VIDEOTEXTURE::~KC_VIDEOTEXTURE() { Close(); }

int KC_VIDEOTEXTURE::fInit(const char* path, bool loop, float framesPerSecond) {
  // Any earlier video is closed first, so reinitialising releases its decoder, texture and file.
  Close();
  std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) {
    fLog("file not open");
    return kFileNotOpen;
  }
  // The stream overload clears m_ownsFile in its own Close, so ownership is set only after it
  // returns. If it refused the stream, m_file is not this file, and the file is closed here.
  const int result = fInit(file, loop, framesPerSecond);
  if (m_file == file) {
    m_ownsFile = true;
  } else {
    std::fclose(file);
  }
  return result;
}

int KC_VIDEOTEXTURE::fInit(std::FILE* stream, bool loop, float framesPerSecond) {
  Close();
  if (stream == nullptr) {
    fLog("file not open");
    return kFileNotOpen;
  }
  m_loop = loop;
  // Rates of zero or less fall back to 30 frames per second; 25 gives 0.04 seconds a frame.
  m_frameDuration = framesPerSecond > 0.0f ? 1.0f / framesPerSecond : 1.0f / 30.0f;
  m_frameClock = 0.0f;
  m_elapsed = 0.0;
  m_framesDecoded = 0;
  m_file = stream;
  // Looping seeks back here, so a video that starts part-way into a shared stream replays from its
  // own beginning. An ftell failure counts as offset 0.
  m_fileStart = std::ftell(stream);
  if (m_fileStart < 0) m_fileStart = 0;
  if (fStart() != 0) {
    // m_file is cleared so the path overload sees that the stream was not kept, and closes it.
    m_file = nullptr;
    return kNotAVideo;
  }
  fLog("fill");
  // Uploads the red placeholder, so a texture exists before any frame is decoded.
  TextureFill();
  return 0;
}

int KC_VIDEOTEXTURE::fStart() {
  // This runs again on every loop, so any earlier decoder and Ogg state are freed first.
  fReleaseDecoder();
  if (fOpenVideo() != 0) {
    fReleaseDecoder();
    return kNotAVideo;
  }
  fLog("decode");
  m_decoder = th_decode_alloc(&m_info, m_setup);
  if (m_decoder == nullptr) {
    fLog("Decoder creation error");
    fReleaseDecoder();
    return kNotAVideo;
  }
  fLog("Create");
  // Uses the picture size, not the padded frame size: 320 x 240 is 76800 pixels, or 307200 bytes
  // at 4 bytes each.
  const size_t pixels = static_cast<size_t>(m_info.pic_width) * m_info.pic_height;
  if (m_frame.size() != pixels * 4) {
    // The texture is rebuilt only when the size changes, and TextureFill then makes one at the new
    // size. On a loop of the same video, the last frame stays in place.
    fReleaseTexture();
    m_frame.assign(pixels * 4, 0);
    // Opaque red until the first frame: a video that shows red never decoded.
    for (size_t i = 0; i < pixels; ++i) {
      // Bytes run blue, green, red, alpha, as fConvert writes them, so byte 2 is red.
      m_frame[i * 4 + 2] = 0xFF;
      m_frame[i * 4 + 3] = 0xFF;
    }
  }
  return 0;
}

void KC_VIDEOTEXTURE::fReleaseTexture() {
  if (m_texture == nullptr) return;
  // Without a renderer the pointer is only forgotten.
  if (KC_RENDER* render = fRenderer()) render->fTextureRelease(m_texture);
  m_texture = nullptr;
}

void KC_VIDEOTEXTURE::fReleaseDecoder() {
  if (m_decoder != nullptr) th_decode_free(m_decoder);
  m_decoder = nullptr;
  if (m_setup != nullptr) th_setup_free(m_setup);
  m_setup = nullptr;
  // The ready flags guard the clears, so this can run twice, or on states never initialised.
  if (m_streamReady) ogg_stream_clear(&m_stream);
  m_streamReady = false;
  if (m_syncReady) ogg_sync_clear(&m_sync);
  m_syncReady = false;
  th_info_clear(&m_info);
  th_comment_clear(&m_comment);
  // Zeroed after clearing, so the next fOpenVideo starts from empty header state.
  m_info = th_info{};
  m_comment = th_comment{};
}

void KC_VIDEOTEXTURE::Close() {
  fReleaseDecoder();
  m_frame.clear();
  m_frame.shrink_to_fit();
  fReleaseTexture();
  // A caller's stream is left open.
  if (m_file != nullptr && m_ownsFile) std::fclose(m_file);
  m_file = nullptr;
  m_ownsFile = false;
  // Stops fUpdate from decoding.
  m_playing = false;
}

// --- opening -----------------------------------------------------------------------------

long KC_VIDEOTEXTURE::fReadBlock() {
  char* buffer = ogg_sync_buffer(&m_sync, kBlock);
  // 0 means nothing was read, and callers take it as the end of the file.
  if (buffer == nullptr) return 0;
  const size_t got = std::fread(buffer, 1, static_cast<size_t>(kBlock), m_file);
  // Only the bytes actually read are handed to the sync layer, so a short last block is accepted.
  ogg_sync_wrote(&m_sync, static_cast<long>(got));
  return static_cast<long>(got);
}

int KC_VIDEOTEXTURE::fOpenVideo() {
  // The ready flag is set at once, so a failure below still gets this state cleared.
  ogg_sync_init(&m_sync);
  m_syncReady = true;
  th_info_init(&m_info);
  th_comment_init(&m_comment);
  int headers = 0;
  long read = 0;
  ogg_page page;

  // 1. The streams' first pages: find the Theora one.
  bool firstPagesDone = false;
  while (!firstPagesDone) {
    // No whole page is buffered yet, so another block is read and the loop tries again.
    if (ogg_sync_pageout(&m_sync, &page) != 1) {
      const long got = fReadBlock();
      read += got;
      // kHeaderLimit is 4194304 bytes; an empty read, or passing that limit, ends the search.
      if (got == 0 || read > kHeaderLimit) {
        fLog("File finished error");
        return -1;
      }
      continue;
    }
    // The first page that does not begin a stream ends the run of first pages, and by then a
    // Theora stream must have been found.
    if (ogg_page_bos(&page) == 0) {
      if (!m_streamReady) {
        fLog("No Theora stream");
        return -1;
      }
      // Pages of other streams are refused by this one; that is fine.
      if (ogg_stream_pagein(&m_stream, &page) != 0 && ogg_page_serialno(&page) == m_stream.serialno)
        fLog("Error logical stream");
      firstPagesDone = true;
      continue;
    }
    // Once Theora is found, further first pages of other streams are skipped.
    if (m_streamReady) continue;
    ogg_stream_state candidate;
    // Each first page gets a trial stream, and its one packet must be accepted by
    // th_decode_headerin as a Theora header.
    ogg_stream_init(&candidate, ogg_page_serialno(&page));
    ogg_packet packet;
    bool theora = false;
    if (ogg_stream_pagein(&candidate, &page) != 0) {
      fLog("HZ ERROR");
    } else if (ogg_stream_packetout(&candidate, &packet) != 1) {
      fLog("HZ 3");
    } else {
      theora = th_decode_headerin(&m_info, &m_comment, &m_setup, &packet) > 0;
    }
    if (theora) {
      // The trial state moves into m_stream rather than being cleared, and it holds the first of
      // three headers.
      m_stream = candidate;
      m_streamReady = true;
      headers = 1;
    } else {
      // Not Theora, so the trial stream is freed.
      ogg_stream_clear(&candidate);
    }
  }

  // 2. The other two headers.
  while (headers < 3) {
    ogg_packet packet;
    const int got = ogg_stream_packetout(&m_stream, &packet);
    if (got == 1) {
      // th_decode_headerin returns 0 for the first video packet, so a result of zero or less means
      // data or an error came before all three headers.
      const int result = th_decode_headerin(&m_info, &m_comment, &m_setup, &packet);
      if (result <= 0) {
        fLog("Error result 2");
        return -1;
      }
      ++headers;
      continue;
    }
    if (got < 0) {
      fLog("Error packet out");
      return -1;
    }
    if (ogg_sync_pageout(&m_sync, &page) == 1) {
      ogg_stream_pagein(&m_stream, &page);
      continue;
    }
    // More of the file is read only when no whole page is buffered.
    const long more = fReadBlock();
    read += more;
    if (more == 0 || read > kHeaderLimit) {
      fLog("file end");
      return -1;
    }
  }

  // The decoder allocates for the whole coded frame: its size is bounded too.
  if (m_info.pic_width == 0 || m_info.pic_height == 0 || m_info.frame_width > kMaxSide ||
      m_info.frame_height > kMaxSide || m_info.pic_x > m_info.frame_width ||
      m_info.pic_width > m_info.frame_width - m_info.pic_x || m_info.pic_y > m_info.frame_height ||
      m_info.pic_height > m_info.frame_height - m_info.pic_y) {
    // The picture rectangle must lie inside the frame. The checks subtract instead of adding so
    // the unsigned values cannot wrap. For example, frame width 320 with pic_x 8 and pic_width 320
    // fails, since 320 > 312.
    fLog("Video size not supported");
    return -1;
  }
  fLog("Open ok");
  return 0;
}

// --- playing ------------------------------------------------------------------------------

void KC_VIDEOTEXTURE::fUpdate() {
  // m_elapsed advances even while stopped or without a decoder.
  m_elapsed += sfDt;
  if (!m_playing || m_decoder == nullptr) return;
  // A frame is due when this update starts at or after its time; the slack
  // keeps the rounding of summed steps from delaying a frame by an update.
  if (m_frameClock <= kDueSlack) {
    // Example with 0.04-second frames and 0.016-second steps: a frame is decoded at clock 0, and
    // the clock then reads 0.024, 0.008 and -0.008. The fourth update decodes again and leaves the
    // clock at 0.016, so the leftover keeps the average rate.
    m_frameClock += m_frameDuration;
    // A long stall does not owe a burst of frames.
    if (m_frameClock < 0.0f) m_frameClock = 0.0f;
    fDecodeFrame();
  }
  m_frameClock -= sfDt;
}

bool KC_VIDEOTEXTURE::fNextPacket(ogg_packet& packet) {
  for (;;) {
    // A result of 1 is a packet, 0 needs more data, and a negative result marks a gap.
    const int got = ogg_stream_packetout(&m_stream, &packet);
    if (got == 1) return true;
    if (got < 0) continue;  // a gap in the data: the next packet follows
    ogg_page page;
    bool paged = false;
    // All buffered pages go in before more of the file is read.
    while (ogg_sync_pageout(&m_sync, &page) == 1) {
      ogg_stream_pagein(&m_stream, &page);
      paged = true;
    }
    if (paged) continue;
    // Returns false only when the file yields no more bytes.
    if (fReadBlock() == 0) return false;
  }
}

void KC_VIDEOTEXTURE::fDecodeFrame() {
  // When the stream runs dry and the video does not loop, or the rewind fails, playback stops. A
  // successful rewind decodes the fresh stream's first packet in this same update.
  ogg_packet packet;
  // At the end a looping video shows its first frame in the same update.
  if (!fNextPacket(packet) && (!fEndOfFile() || !fNextPacket(packet))) {
    m_playing = false;
    return;
  }
  ogg_int64_t granule = 0;
  const int result = th_decode_packetin(m_decoder, &packet, &granule);
  // A bad packet or a missing picture skips this frame, and the texture keeps the last good one.
  if (result < 0) {
    fLog("Error bad packet");
    return;
  }
  th_ycbcr_buffer picture;
  if (th_decode_ycbcr_out(m_decoder, picture) != 0) {
    fLog("Decoding error");
    return;
  }
  // The frame is converted into m_frame, then uploaded whole.
  fConvert(picture);
  ++m_framesDecoded;
  TextureFill();
}

bool KC_VIDEOTEXTURE::fEndOfFile() {
  // Non-looping videos stop here. Looping seeks back to m_fileStart, and fStart frees and reopens
  // the sync state, dropping bytes buffered from before the seek.
  fLog(std::string("End of file! Looping ") + (m_loop ? "1" : "0"));
  // Looping starts over from the top: the headers again and a fresh decoder.
  return m_loop && std::fseek(m_file, m_fileStart, SEEK_SET) == 0 && fStart() == 0;
}

// --- pixels --------------------------------------------------------------------------------

void KC_VIDEOTEXTURE::fConvert(const th_ycbcr_buffer& picture) {
  // Only the picture region: the decoded frame is padded to whole blocks.
  const int xShift = (m_info.pixel_fmt & 1) == 0 ? 1 : 0;
  // If pixel_fmt bit 0 is clear, chroma is halved horizontally; if bit 1 is clear, it is halved
  // vertically. So 4:2:0 shifts both, 4:2:2 shifts only x, and 4:4:4 shifts neither.
  const int yShift = (m_info.pixel_fmt & 2) == 0 ? 1 : 0;
  const uint32_t width = m_info.pic_width;
  const uint32_t height = m_info.pic_height;
  for (uint32_t y = 0; y < height; ++y) {
    // Rows and columns are offset by pic_y and pic_x to skip the padding. Chroma rows use the
    // shifted row, so in 4:2:0 two luma rows share one chroma row.
    const uint32_t fy = m_info.pic_y + y;
    const unsigned char* luma = picture[0].data + static_cast<ptrdiff_t>(fy) * picture[0].stride;
    const unsigned char* cb = picture[1].data + static_cast<ptrdiff_t>(fy >> yShift) * picture[1].stride;
    const unsigned char* cr = picture[2].data + static_cast<ptrdiff_t>(fy >> yShift) * picture[2].stride;
    // m_frame rows are packed at width x 4 bytes, with no padding.
    uint8_t* out = m_frame.data() + static_cast<size_t>(y) * width * 4;
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t fx = m_info.pic_x + x;
      const float l = luma[fx];
      const float u = static_cast<float>(cb[fx >> xShift]) - 128.0f;
      const float v = static_cast<float>(cr[fx >> xShift]) - 128.0f;
      // Written as blue, green, red, alpha. Example: luma 100 with Cb 128 and Cr 228 (u 0, v 100)
      // gives red 237, green 30 and blue 100.
      out[x * 4 + 0] = clampByte(l + 1.732f * u);
      out[x * 4 + 1] = clampByte(l - 0.698f * v - 0.336f * u);
      out[x * 4 + 2] = clampByte(l + 1.371f * v);
      out[x * 4 + 3] = 0xFF;
    }
  }
}

void KC_VIDEOTEXTURE::TextureFill() {
  KC_RENDER* render = fRenderer();
  if (render == nullptr || m_frame.empty()) return;
  if (m_texture == nullptr) {
    // The texture is made on the first fill at fGetWidth() x fGetHeight(). fStart releases it when
    // the frame size changes, so it is made again then.
    m_texture = render->fTextureCreate(fGetWidth(), fGetHeight());
    if (m_texture == nullptr) {
      fLog("Video creation error");
      return;
    }
  }
  // The whole frame is written every time.
  render->fTextureWriteData(m_texture, m_frame.data());
}

}  // namespace KOR
