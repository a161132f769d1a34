/*
 * Encodes interleaved float samples into an in-memory Ogg Vorbis byte string with libvorbis in VBR
 * mode. Encode writes the three header packets onto their own pages, then feeds samples in chunks
 * of up to 4096 frames and turns each finished block into packets and pages, which Drain appends.
 * Encoder setup failure gives an empty string.
 */
#include "datagen/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

namespace datagen {

namespace {

// With flush set, ogg_stream_flush also emits a partial page, so nothing stays buffered; otherwise
// only full pages leave.
void Drain(ogg_stream_state& stream, std::string& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
  }
}

}  // namespace

std::string VorbisWriter::Encode(const std::vector<float>& samples, int channels, int rate, float quality, int serial) {
  std::string out;
  vorbis_info info;
  vorbis_info_init(&info);
  // libvorbis rejected this channel, rate and quality combination, so the caller gets an empty
  // string.
  if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "Ivory Garden Tiles");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  // Flushing puts the headers on pages of their own, ahead of any audio.
  Drain(stream, out, true);

  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  const std::size_t chunk = 4096;
  // Runs once more after the last chunk, with n 0, to signal the end of the stream: 10000 frames
  // go in as 4096, 4096, 1808, then 0.
  for (std::size_t done = 0; done <= frames;) {
    const std::size_t n = std::min(chunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      // The buffer is planar, so frame i of channel c is read from samples[(done + i) * channels +
      // c].
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + static_cast<std::size_t>(c)];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        Drain(stream, out, false);
      }
    }
    if (n == 0) break;
    done += n;
  }
  Drain(stream, out, true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace datagen
