/*
 * Encodes a steady sine tone into an in-memory Ogg Vorbis file with libvorbisenc and libogg.
 * fMakeOgg sets up the encoder at VBR quality 0.4 and writes the three header packets onto pages
 * of their own. It then feeds the tone in 1024-frame chunks, turns every finished block into
 * packets and flushes each packet onto a page, and finally frees the encoder state. fAppendPage is
 * where pages become bytes. The stream serial number is fixed, so equal OggTone values give equal
 * output.
 */
#include "audio/support/OggMaker.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>

namespace KOR_TEST {

namespace {

// An Ogg page in a file is its header bytes followed by its body bytes, copied here in that order.
void fAppendPage(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<unsigned char> fMakeOgg(const OggTone& tone) {
  std::vector<unsigned char> out;
  vorbis_info info;
  vorbis_info_init(&info);
  // A test helper has no error path, so an encoder that refuses these channel and rate values ends
  // the program.
  if (vorbis_encode_init_vbr(&info, tone.channels, tone.rate, 0.4f) != 0) std::abort();
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "test tone");
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 20240501);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) fAppendPage(out, page);

  const double step = 2.0 * M_PI * tone.frequency / tone.rate;
  const int chunk = 1024;
  // The bound is <=, so one extra pass with count 0 signals end of stream; for 4410 frames the
  // passes write 1024 four times, then 314, then 0, and done ends at 4411.
  for (int done = 0; done <= tone.frames;) {
    const int count = tone.frames - done < chunk ? tone.frames - done : chunk;
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** channels = vorbis_analysis_buffer(&dsp, count);
      for (int i = 0; i < count; ++i) {
        const float value = tone.amplitude * static_cast<float>(std::sin(step * (done + i)));
        // Every channel gets the same sample, so a stereo file carries the same tone on both
        // channels.
        for (int c = 0; c < tone.channels; ++c) channels[c][i] = value;
      }
      vorbis_analysis_wrote(&dsp, count);
    }
    // Adding 1 after the end-of-stream pass is what takes done past frames and ends the loop.
    done += count == 0 ? 1 : count;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        // A page per packet: many small pages, so a cut file keeps most of them.
        while (ogg_stream_flush(&stream, &page) != 0) fAppendPage(out, page);
      }
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) fAppendPage(out, page);

  // Cleared in reverse order of setup, so the block goes before the dsp state it was made from.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace KOR_TEST
