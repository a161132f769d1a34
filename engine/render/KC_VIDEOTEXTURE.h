#pragma once
// An Ogg Theora video played into a texture: each frame due on the video's
// own clock is decoded, converted to the engine's B, G, R, A layout and
// written into the texture. The owner updates it once per game update and
// switches it on by setting m_playing; at the end of the file it stops, or
// with looping starts again from the first frame.
//
// Sections: construction | playing | decoding | fields
#include <cstdint>
#include <cstdio>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

namespace KOR {

struct KS_TEXTURE;

class KC_VIDEOTEXTURE {
 public:
  // The largest picture side accepted; anything bigger is not a video of ours.
  static constexpr uint32_t kMaxSide = 2048;
  static constexpr int kFileNotOpen = -110;
  static constexpr int kNotAVideo = -1;

  // --- construction -----------------------------------------------------------------
  KC_VIDEOTEXTURE() = default;
  KC_VIDEOTEXTURE(const char* path, bool loop, float framesPerSecond);
  // Reads from a stream that stays open and stays the caller's.
  KC_VIDEOTEXTURE(std::FILE* stream, bool loop, float framesPerSecond);
  ~KC_VIDEOTEXTURE();
  KC_VIDEOTEXTURE(const KC_VIDEOTEXTURE&) = delete;
  KC_VIDEOTEXTURE& operator=(const KC_VIDEOTEXTURE&) = delete;

  // 0 when the headers were read and the decoder made; kFileNotOpen, or
  // kNotAVideo for a file that ends early or holds no Theora stream. A
  // failed video stays closed: updating it does nothing.
  int fInit(const char* path, bool loop, float framesPerSecond);
  int fInit(std::FILE* stream, bool loop, float framesPerSecond);
  // Releases the decoder and the texture; closes the file when it opened it.
  void Close();

  // --- playing ------------------------------------------------------------------------
  // Elapsed time, and one decoded frame whenever the video's clock runs out.
  void fUpdate();
  bool fIsOpen() const { return m_decoder != nullptr; }
  KS_TEXTURE* fGetTexture() const { return m_texture; }
  int fGetWidth() const { return static_cast<int>(m_info.pic_width); }
  int fGetHeight() const { return static_cast<int>(m_info.pic_height); }
  // B, G, R, A per pixel, rows packed, top first.
  const std::vector<uint8_t>& fGetFrameBuffer() const { return m_frame; }
  int fGetFramesDecoded() const { return m_framesDecoded; }
  double fGetElapsed() const { return m_elapsed; }

  bool m_playing = false;
  bool m_loop = false;

 private:
  // --- decoding ----------------------------------------------------------------------------
  // Headers read and the decoder made, from the stream's current position.
  int fStart();
  int fOpenVideo();
  void fReleaseTexture();
  // Reads up to 8192 bytes into the sync state; the count read.
  long fReadBlock();
  // Next packet of the video stream, reading pages as needed; false at the end.
  bool fNextPacket(ogg_packet& packet);
  void fDecodeFrame();
  void fConvert(const th_ycbcr_buffer& picture);
  void TextureFill();
  // True when the video starts over from its first frame.
  bool fEndOfFile();
  void fReleaseDecoder();

  // --- fields --------------------------------------------------------------------------------
  std::FILE* m_file = nullptr;       // read from
  bool m_ownsFile = false;           // opened by path
  long m_fileStart = 0;              // where the video begins in the stream
  KS_TEXTURE* m_texture = nullptr;   // made by the renderer on the first fill
  std::vector<uint8_t> m_frame;      // picture width x height x 4
  double m_elapsed = 0.0;
  float m_frameDuration = 1.0f / 30.0f;
  float m_frameClock = 0.0f;         // this video's own; a frame is due at or below 0
  int m_framesDecoded = 0;

  ogg_sync_state m_sync{};
  ogg_stream_state m_stream{};
  bool m_syncReady = false;
  bool m_streamReady = false;
  th_info m_info{};
  th_comment m_comment{};
  th_setup_info* m_setup = nullptr;
  th_dec_ctx* m_decoder = nullptr;
};

}  // namespace KOR
