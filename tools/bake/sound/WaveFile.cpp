/*
 * Builds a whole RIFF file in memory as nested strings, so that the length of a chunk is known
 * before its header is put in front. WriteWave picks one of two makers by length; they share a
 * signature and both return the chunks that follow "WAVE". The packed maker runs the samples
 * through an FFmpeg encoder block by block, and an FFmpeg failure there throws before any file is
 * written.
 */
#include "bake/sound/WaveFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>
#include <stdexcept>

#include "bake/kit/Recipe.h"

namespace bake {
namespace {

constexpr int kPcm = 0x01;
constexpr int kImaAdpcm = 0x11;
constexpr double kLongestPlainSeconds = 2.5;

// Lowest byte first, as RIFF wants: 0x1234 in two bytes gives 34 12. A negative sample keeps its
// two's complement, so -2 gives FE FF.
std::string Number(std::size_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// The length counts the contents but not the eight bytes of tag and length. The tag must have four
// characters.
std::string Chunk(const char* tag, const std::string& contents) {
  return tag + Number(contents.size(), 4) + contents;
}

// The byte rate multiplies before it divides, because the integer division drops the fraction:
// 44100 Hz with blocks of 1024 bytes and 2041 frames gives 22125.
std::string Format(int encoding, int channels, int sampleRate, int blockBytes, int blockFrames,
                   int bits) {
  return Number(encoding, 2) + Number(channels, 2) + Number(sampleRate, 4) +
         Number(sampleRate * blockBytes / blockFrames, 4) + Number(blockBytes, 2) + Number(bits, 2);
}

std::string PlainChunks(const std::vector<std::int16_t>& samples, int channels, int sampleRate) {
  std::string data;
  for (const std::int16_t sample : samples) data += Number(sample, 2);
  return Chunk("fmt ", Format(kPcm, channels, sampleRate, 2 * channels, 1, 16)) +
         Chunk("data", data);
}

template <class T>
auto Owned(T* resource, void (*release)(T**)) {
  // FFmpeg's release functions take the address of a pointer and clear it, so the deleter passes
  // its own copy.
  const auto deleter = [release](T* owned) { release(&owned); };
  return std::unique_ptr<T, decltype(deleter)>(resource, deleter);
}

void Check(int result) {
  if (result < 0) throw std::runtime_error("cannot encode a sound");
}

std::string PackedChunks(const std::vector<std::int16_t>& samples, int channels, int sampleRate) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_ADPCM_IMA_WAV);
  const auto encoder = Owned(avcodec_alloc_context3(codec), avcodec_free_context);
  // This encoder takes planar samples, so the loop below has to part the interleaved channels.
  encoder->sample_fmt = AV_SAMPLE_FMT_S16P;
  encoder->sample_rate = sampleRate;
  av_channel_layout_default(&encoder->ch_layout, channels);
  // Opening the encoder sets `frame_size` and `block_align`, so neither can be read earlier.
  Check(avcodec_open2(encoder.get(), codec, nullptr));

  const int blockFrames = encoder->frame_size;
  const auto block = Owned(av_frame_alloc(), av_frame_free);
  const auto packet = Owned(av_packet_alloc(), av_packet_free);
  block->nb_samples = blockFrames;
  block->format = encoder->sample_fmt;
  Check(av_channel_layout_copy(&block->ch_layout, &encoder->ch_layout));
  // The buffer's size follows from the sample count, format and layout, which must be set by now.
  Check(av_frame_get_buffer(block.get(), 0));

  std::string data;
  for (std::size_t next = 0; next < samples.size();) {
    // The encoder may still hold the last block's buffer; this gives the frame a fresh one if so.
    Check(av_frame_make_writable(block.get()));
    // In stereo, i = 5 goes to plane 1, position 2. In the last block `next` runs past the end,
    // which fills the rest with silence and ends the outer loop.
    for (int i = 0; i < blockFrames * channels; ++i, ++next) {
      auto* plane = reinterpret_cast<std::int16_t*>(block->data[i % channels]);
      plane[i / channels] = next < samples.size() ? samples[next] : 0;
    }
    Check(avcodec_send_frame(encoder.get(), block.get()));
    // The encoder has no delay: a block gives its packet at once, and nothing is left to flush.
    Check(avcodec_receive_packet(encoder.get(), packet.get()));
    data.append(reinterpret_cast<const char*>(packet->data), packet->size);
  }
  // This encoding extends the format by a two-byte count of the extra bytes, 2, and the frames in
  // a block.
  const std::string format =
      Format(kImaAdpcm, channels, sampleRate, encoder->block_align, blockFrames, 4);
  // The last block is padded, so a loop needs the true length.
  return Chunk("fmt ", format + Number(2, 2) + Number(blockFrames, 2)) +
         Chunk("fact", Number(samples.size() / channels, 4)) + Chunk("data", data);
}

}  // namespace

void WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int channels,
               int sampleRate) {
  // The limit counts interleaved samples: for stereo at 44100 Hz it is 220500, and a sound of just
  // that length stays plain.
  const bool plain = samples.size() <= kLongestPlainSeconds * sampleRate * channels;
  const std::string chunks = (plain ? PlainChunks : PackedChunks)(samples, channels, sampleRate);
  WriteFile(path + ".wav", Chunk("RIFF", "WAVE" + chunks));
}

}  // namespace bake
