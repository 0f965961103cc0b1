// The film decoders, built as a library of their own and loaded only while a film is open.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/video/Track.h"

namespace engine::video {
namespace {

// FFmpeg reports failure as a negative number; zero and above are results.
void Check(int result) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE] = "";
  av_strerror(result, reason, sizeof(reason));
  throw std::runtime_error(reason);
}

class FileTrack final : public Track {
 public:
  FileTrack(const std::string& file, Kind kind, int largestSide) {
    av_log_set_level(AV_LOG_QUIET);
    // A downloaded file may claim to be a playlist or an address; it is read as a local MP4 only.
    Check(avformat_open_input(&parts_.format, ("file:" + file).c_str(), av_find_input_format("mp4"),
                              nullptr));
    const AVCodec* codec = nullptr;
    const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    const int index = av_find_best_stream(parts_.format, type, -1, -1, &codec, 0);
    // Also negative when the stream is there but has no decoder. The track then stays without a
    // stream, which exists() reports instead of an exception.
    if (index < 0) return;
    stream_ = parts_.format->streams[index];
    parts_.decoder = avcodec_alloc_context3(codec);
    Check(avcodec_parameters_to_context(parts_.decoder, stream_->codecpar));
    // The first factor is widened so that the product is computed in 64 bits; a side of 65536
    // would overflow an int.
    parts_.decoder->max_pixels = std::int64_t{largestSide} * largestSide;
    Check(avcodec_open2(parts_.decoder, codec, nullptr));
  }

  bool exists() const override { return stream_ != nullptr; }

  // Asks the decoder for a frame first and feeds it a packet only when it wants more, since one
  // packet need not yield exactly one frame. Packets of other streams are dropped. At the end of
  // the file a null packet makes the decoder hand out the frames it still holds, after which it
  // reports the end and this returns false.
  bool Next() override {
    while (exists()) {
      const int result = avcodec_receive_frame(parts_.decoder, parts_.incoming);
      // Swapped only on success, because receiving clears the frame it is given; a failed call
      // thus leaves the last good frame in place.
      if (result == 0) std::swap(parts_.frame, parts_.incoming);
      if (result != AVERROR(EAGAIN)) return result == 0;
      const bool more = av_read_frame(parts_.format, parts_.packet) >= 0;
      if (!more || parts_.packet->stream_index == stream_->index) {
        avcodec_send_packet(parts_.decoder, more ? parts_.packet : nullptr);
      }
      av_packet_unref(parts_.packet);
    }
    return false;
  }

  double frameSeconds() const override {
    constexpr double kUsual = 1.0 / 25.0;
    // The duration counts in units of the stream's time base: 512 units of 1/12800 s make 0.04 s.
    // A missing duration must not give 0, or Film::AdvanceTo would never move its clock on and
    // would decode to the end.
    const double seconds = parts_.frame->pkt_duration * av_q2d(stream_->time_base);
    return seconds > 0.0 ? seconds : kUsual;
  }

  bool CopyPicture(std::vector<std::uint8_t>& rgba, int& width, int& height) override {
    constexpr std::size_t kScalerOverrun = 256;
    const AVFrame& frame = *parts_.frame;
    parts_.scaler = sws_getCachedContext(
        parts_.scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!parts_.scaler) return false;
    width = frame.width;
    height = frame.height;
    // The buffer is longer than the picture, as the scaler may write past the last row: 1920x1080
    // takes 8,294,400 bytes plus 256. Take the size from width and height, not from the vector.
    rgba.resize(std::size_t{4} * width * height + kScalerOverrun);
    std::uint8_t* const planes[4] = {rgba.data()};
    const int strides[4] = {width * 4};
    sws_scale(parts_.scaler, frame.data, frame.linesize, 0, height, planes, strides);
    return true;
  }

  void AppendSound(std::vector<std::int16_t>& samples, int sampleRate) override {
    if (!parts_.resampler) parts_.resampler = swr_alloc();
    // Borrowed as scratch space; the next receive clears it anyway. With no buffer of its own
    // after the unref, it gets one from the resampler, which also sets itself up from the two
    // frames on first use.
    AVFrame& converted = *parts_.incoming;
    av_frame_unref(&converted);
    av_channel_layout_default(&converted.ch_layout, kChannels);
    converted.format = AV_SAMPLE_FMT_S16;
    converted.sample_rate = sampleRate;
    if (swr_convert_frame(parts_.resampler, &converted, parts_.frame) < 0) return;
    const auto* start = reinterpret_cast<const std::int16_t*>(converted.data[0]);
    samples.insert(samples.end(), start, start + std::ptrdiff_t{converted.nb_samples} * kChannels);
  }

 private:
  // A member of its own, so that a constructor of FileTrack that throws midway still frees what
  // was made; the destructor of FileTrack itself would not run then.
  struct Parts {
    Parts() = default;
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    ~Parts() {
      swr_free(&resampler);
      sws_freeContext(scaler);
      av_frame_free(&incoming);
      av_frame_free(&frame);
      av_packet_free(&packet);
      avcodec_free_context(&decoder);
      avformat_close_input(&format);
    }

    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* incoming = av_frame_alloc();
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
  };

  Parts parts_;
  // Owned by parts_.format; null means that the file has no usable stream of this kind.
  const AVStream* stream_ = nullptr;
};

}  // namespace
}  // namespace engine::video

// C linkage keeps the plain name that dlsym looks up, which must match kOpenTrack. The caller owns
// the track and must delete it before the library is unloaded, as its destructor lives here.
extern "C" __attribute__((visibility("default"))) engine::video::Track* OpenFilmTrack(
    const char* file, engine::video::Track::Kind kind, int largestSide) {
  return new engine::video::FileTrack(file, kind, largestSide);
}
