/*
 * Encodes a film with FFmpeg into an MP4 in memory, then writes the bytes in one go. Save makes
 * the container and one Track for each stream; a Track asks a callback to fill its frame, encodes
 * it and hands the packets to the container. Both tracks must exist before the header is written,
 * since it describes their streams, and the trailer must follow the last packet. The tracks refer
 * to the container without owning it, so it has to outlive them.
 */
#include "bake/story/Film.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <memory>
#include <stdexcept>

#include "bake/kit/Recipe.h"

namespace bake::story {
namespace {

constexpr int kFrameRate = 30;
constexpr int kSampleRate = 44100;

void Check(int result) {
  if (result < 0) throw std::runtime_error("FFmpeg failed with code " + std::to_string(result));
}

// With the release function in its type, the deleter needs no value, so a pointer can start out
// empty, as `encoder_` does.
template <class T, void (*Free)(T**)>
struct Freer {
  void operator()(T* value) const { Free(&value); }
};

/// One stream of the file, with its encoder and the frame that feeds it.
class Track {
 public:
  Track(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& configure)
      : file_(file), stream_(avformat_new_stream(&file, nullptr)) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) throw std::runtime_error(std::string("no encoder for ") + avcodec_get_name(id));
    encoder_.reset(avcodec_alloc_context3(codec));
    // MP4 keeps the codec's setup data in the file's header, not in the stream. The flag counts
    // only if it is set before the encoder is opened.
    encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    configure(*encoder_);
    Check(avcodec_open2(encoder_.get(), codec, nullptr));
    // Must follow the opening, which produces the setup data that is copied here.
    Check(avcodec_parameters_from_context(stream_->codecpar, encoder_.get()));
    // A mere wish: writing the header may change the stream's time base, so `Send` converts every
    // packet.
    stream_->time_base = encoder_->time_base;

    const bool video = codec->type == AVMEDIA_TYPE_VIDEO;
    frame_->format = video ? static_cast<int>(encoder_->pix_fmt) : encoder_->sample_fmt;
    frame_->width = encoder_->width;
    frame_->height = encoder_->height;
    // This is 0 for video, just as the width and height are 0 for audio; from that, the call below
    // tells which kind of buffer to make.
    frame_->nb_samples = encoder_->frame_size;
    frame_->ch_layout = encoder_->ch_layout;
    Check(av_frame_get_buffer(frame_.get(), 0));
  }

  /// Encodes frames up to the time stamp `end`; `fill` finds its own in the frame.
  void Encode(int end, const std::function<void(AVFrame&)>& fill) {
    // Time stamps count in the encoder's time base: a video frame moves on by 1, an audio frame by
    // its samples. Two seconds make 60 pictures, or 88200 samples in 87 frames of 1024, the last
    // of which runs past the end.
    for (frame_->pts = 0; frame_->pts < end; frame_->pts += std::max(frame_->nb_samples, 1)) {
      // The encoder may still hold earlier frames for its lookahead; writing into their buffer
      // would change pictures not yet encoded.
      Check(av_frame_make_writable(frame_.get()));
      fill(*frame_);
      Send(frame_.get());
    }
    // No frame means the end: the encoder gives out what it held back and then takes no more, so a
    // track can be encoded only once.
    Send(nullptr);
  }

 private:
  void Send(const AVFrame* frame) {
    Check(avcodec_send_frame(encoder_.get(), frame));
    // One frame may yield no packet or several. The loop stops when the encoder wants more input
    // or, after the flush, has run dry.
    while (avcodec_receive_packet(encoder_.get(), packet_.get()) == 0) {
      av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      Check(av_interleaved_write_frame(&file_, packet_.get()));
    }
  }

  AVFormatContext& file_;
  // Belongs to the container, which frees it.
  AVStream* stream_;
  std::unique_ptr<AVCodecContext, Freer<AVCodecContext, avcodec_free_context>> encoder_;
  std::unique_ptr<AVFrame, Freer<AVFrame, av_frame_free>> frame_{av_frame_alloc()};
  std::unique_ptr<AVPacket, Freer<AVPacket, av_packet_free>> packet_{av_packet_alloc()};
};

/// To the studio-range BT.601 planes that players assume of an untagged film.
void CopyPicture(const Image& picture, AVFrame& frame) {
  const auto luma = [](Color c) { return Clamp01(0.299f * c.r + 0.587f * c.g + 0.114f * c.b); };
  const auto put = [&frame](int plane, int x, int y, float value) {
    // A row in memory may be longer than the picture is wide, so rows are found by `linesize`.
    frame.data[plane][y * frame.linesize[plane] + x] =
        static_cast<std::uint8_t>(std::lround(value));
  };
  // The colour planes have half the width and height. The four pixels of a 2 by 2 square write the
  // same value to the same place, so the size should be even.
  const Image half = picture.Reduced(2);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // Black becomes 16 and white 235.
      put(0, x, y, 16.0f + 219.0f * luma(picture.At(x, y)));
      const Color c = half.At(x / 2, y / 2);
      // The factors stretch the largest difference to 112: pure blue has luma 0.114, and 126.4 *
      // 0.886 gives 240 in all. Pure red likewise gives 240 in the other plane.
      put(1, x / 2, y / 2, 128.0f + 126.4f * (c.b - luma(c)));
      put(2, x / 2, y / 2, 128.0f + 159.8f * (c.r - luma(c)));
    }
  }
}

}  // namespace

void Film::Save(const std::string& path) const {
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* file = nullptr;
  Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
  // Declared before the tracks, so it is destroyed after them, also when something throws.
  const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owner(file,
                                                                           avformat_free_context);
  Track video(*file, AV_CODEC_ID_H264, [this](AVCodecContext& encoder) {
    encoder.width = width;
    encoder.height = height;
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.time_base = {1, kFrameRate};
    av_opt_set(encoder.priv_data, "crf", "16", 0);
  });
  Track audio(*file, AV_CODEC_ID_AAC, [](AVCodecContext& encoder) {
    encoder.sample_rate = kSampleRate;
    encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder.time_base = {1, kSampleRate};
    av_channel_layout_default(&encoder.ch_layout, 1);
  });

  // The MP4 writer goes back to fill in sizes, which this memory buffer allows.
  Check(avio_open_dyn_buf(&file->pb));
  Check(avformat_write_header(file, nullptr));
  video.Encode(RoundToInt(seconds * kFrameRate), [this](AVFrame& frame) {
    CopyPicture(picture(static_cast<float>(frame.pts) / kFrameRate), frame);
  });
  audio.Encode(RoundToInt(seconds * kSampleRate), [this](AVFrame& frame) {
    auto* samples = reinterpret_cast<float*>(frame.data[0]);
    for (int i = 0; i < frame.nb_samples; ++i) {
      // The frame's time stamp is the index of its first sample, so the sound runs on unbroken
      // between frames.
      samples[i] = sound(static_cast<float>(frame.pts + i) / kSampleRate);
    }
  });
  Check(av_write_trailer(file));

  std::uint8_t* bytes = nullptr;
  // Closing the buffer hands its bytes over to this function, which must free them with `av_free`.
  const int size = avio_close_dyn_buf(file->pb, &bytes);
  const std::unique_ptr<void, void (*)(void*)> buffer(bytes, av_free);
  WriteFile(path, {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)});
}

}  // namespace bake::story
