/*
 * Decodes a picture or video held in memory into RGBA bitmaps, one frame at a time, each with its
 * time in seconds. Opening takes the table of FFmpeg functions, then sets up the container, then
 * the codec, and gives null if a step fails. After that, each request for a frame drains the codec
 * first and feeds it another packet only when it asks for one. The container pulls its data
 * through two callbacks, which share one read position over the decoder's own copy of the bytes.
 */
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/log.h"
#include "platform/media.h"

namespace platform {
namespace {

/// Formats that hold their own data. Playlists and the like, which name other files, are left out.
constexpr const char* CONTAINERS = "mov,matroska,ogg,avi,yuv4mpegpipe,gif,png_pipe,jpeg_pipe,webp_pipe,bmp_pipe";
// Text because FFmpeg's option dictionary takes strings; the limit equals 4096 × 4096 pixels.
constexpr const char* MOST_PIXELS = "16777216";
constexpr int READ_BUFFER_SIZE = 32 << 10;
constexpr int BYTES_PER_PIXEL = 4;

/// FFmpeg's functions, loaded on first use: linking its hundred libraries would slow every start of the game.
class Ffmpeg {
    // The major version comes from the headers used to build, because the code reads FFmpeg's
    // structs directly and their layout may change between major versions. Version 60 of avformat
    // gives "libavformat.so.60".
    static void* Load(const char* name, int version) {
        return dlopen(fmt::format("lib{}.so.{}", name, version).c_str(), RTLD_LAZY);
    }

    // One name that cannot be found clears `isComplete` for good, so the table is used whole or
    // not at all.
    void* Find(const char* name) {
        void* found = format && scaler ? dlsym(format, name) : nullptr;  // searches what it depends on, too
        if (!found && scaler) found = dlsym(scaler, name);
        isComplete = isComplete && found;
        return found;
    }

    // These three must stay above the function pointers: members are initialised in the order of
    // declaration, and each pointer's initialiser calls `Find`, which uses them.
    void* format = Load("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* scaler = Load("swscale", LIBSWSCALE_VERSION_MAJOR);
    bool isComplete = true;

public:
    /// Null when it is not installed.
    static const Ffmpeg* Get() {
        // Built once, on the first call, so a failed load is remembered and not tried again.
        static const Ffmpeg library;
        return library.isComplete ? &library : nullptr;
    }

// `decltype` takes the signature from the header without using the function itself, so nothing
// needs linking.
#define FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    FFMPEG_FUNCTION(av_dict_free);
    FFMPEG_FUNCTION(av_dict_set);
    FFMPEG_FUNCTION(av_find_best_stream);
    FFMPEG_FUNCTION(av_frame_alloc);
    FFMPEG_FUNCTION(av_frame_free);
    FFMPEG_FUNCTION(av_freep);
    FFMPEG_FUNCTION(av_log_set_level);
    FFMPEG_FUNCTION(av_malloc);
    FFMPEG_FUNCTION(av_packet_alloc);
    FFMPEG_FUNCTION(av_packet_free);
    FFMPEG_FUNCTION(av_packet_unref);
    FFMPEG_FUNCTION(av_read_frame);
    FFMPEG_FUNCTION(avcodec_alloc_context3);
    FFMPEG_FUNCTION(avcodec_find_decoder);
    FFMPEG_FUNCTION(avcodec_free_context);
    FFMPEG_FUNCTION(avcodec_open2);
    FFMPEG_FUNCTION(avcodec_parameters_to_context);
    FFMPEG_FUNCTION(avcodec_receive_frame);
    FFMPEG_FUNCTION(avcodec_send_packet);
    FFMPEG_FUNCTION(avformat_alloc_context);
    FFMPEG_FUNCTION(avformat_close_input);
    FFMPEG_FUNCTION(avformat_open_input);
    FFMPEG_FUNCTION(avio_alloc_context);
    FFMPEG_FUNCTION(avio_context_free);
    FFMPEG_FUNCTION(sws_freeContext);
    FFMPEG_FUNCTION(sws_getCachedContext);
    FFMPEG_FUNCTION(sws_scale);
#undef FFMPEG_FUNCTION
};

class FfmpegDecoder : public MediaDecoder {
public:
    FfmpegDecoder(const Ffmpeg& ffmpeg, std::string bytes) : ffmpeg(ffmpeg), bytes(std::move(bytes)) {}
    // A copy would free the same FFmpeg objects twice, and `input` holds the address of this very
    // object for its callbacks.
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    ~FfmpegDecoder() override;

    bool OpenContainer();
    bool OpenCodec();
    std::optional<Frame> NextFrame() override;

private:
    static int Read(void* self, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* self, std::int64_t offset, int whence);

    bool FeedCodec();
    std::shared_ptr<engine::Bitmap> ToBitmap();

    // Stays above `packet` and `frame`, whose initialisers call through it.
    const Ffmpeg& ffmpeg;
    const std::string bytes;
    // Position of the next read in `bytes`, from 0 up to and including its size.
    std::int64_t cursor = 0;
    AVIOContext* input = nullptr;
    AVFormatContext* container = nullptr;
    // Belongs to `container`, so it is not freed separately.
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = ffmpeg.av_packet_alloc();
    AVFrame* frame = ffmpeg.av_frame_alloc();
};

// Also runs for a decoder that was only partly opened. The container goes before the input it
// reads from, and the input's buffer is freed by hand since `avio_context_free` leaves it; it is
// taken from `input` because FFmpeg may have replaced the first one.
FfmpegDecoder::~FfmpegDecoder() {
    ffmpeg.av_frame_free(&frame);
    ffmpeg.av_packet_free(&packet);
    ffmpeg.sws_freeContext(scaler);
    ffmpeg.avcodec_free_context(&codec);
    ffmpeg.avformat_close_input(&container);
    if (input) ffmpeg.av_freep(&input->buffer);
    ffmpeg.avio_context_free(&input);
}

int FfmpegDecoder::Read(void* self, std::uint8_t* buffer, int size) {
    auto& decoder = *static_cast<FfmpegDecoder*>(self);
    const auto count = std::min<std::int64_t>(size, std::ssize(decoder.bytes) - decoder.cursor);
    // The end has to be reported as an error code, not as 0 bytes. With 100000 bytes and requests
    // of 32768, three full reads are followed by one of 1696, then this.
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(buffer, decoder.bytes.data() + decoder.cursor, count);
    decoder.cursor += count;
    return int(count);
}

std::int64_t FfmpegDecoder::Seek(void* self, std::int64_t offset, int whence) {
    auto& decoder = *static_cast<FfmpegDecoder*>(self);
    // A question about the length, which must not move the cursor.
    if (whence == AVSEEK_SIZE) return std::ssize(decoder.bytes);
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(decoder.bytes)) return AVERROR(EINVAL);
    return decoder.cursor = offset;
}

bool FfmpegDecoder::OpenContainer() {
    ffmpeg.av_log_set_level(AV_LOG_QUIET);
    auto* buffer = static_cast<unsigned char*>(ffmpeg.av_malloc(READ_BUFFER_SIZE));
    input = ffmpeg.avio_alloc_context(buffer, READ_BUFFER_SIZE, 0, this, Read, nullptr, Seek);
    container = ffmpeg.avformat_alloc_context();
    // `packet` and `frame` were allocated by their member initialisers, which cannot report
    // failure, so they are checked here.
    if (!input || !container || !packet || !frame) return false;
    container->pb = input;

    AVDictionary* options = nullptr;
    ffmpeg.av_dict_set(&options, "format_whitelist", CONTAINERS, 0);
    // Keeps a container from opening anything else by name; its own data arrives through `pb`.
    ffmpeg.av_dict_set(&options, "protocol_whitelist", "none", 0);
    const bool opened = ffmpeg.avformat_open_input(&container, "", nullptr, &options) == 0;
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    ffmpeg.av_dict_free(&options);
    return opened;
}

bool FfmpegDecoder::OpenCodec() {
    const int index = ffmpeg.av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) return false;
    stream = container->streams[index];
    const AVCodec* kind = ffmpeg.avcodec_find_decoder(stream->codecpar->codec_id);
    codec = kind ? ffmpeg.avcodec_alloc_context3(kind) : nullptr;
    if (!codec || ffmpeg.avcodec_parameters_to_context(codec, stream->codecpar) < 0) return false;

    AVDictionary* options = nullptr;
    // A picture that claims a huge size is refused before memory is set aside for it.
    ffmpeg.av_dict_set(&options, "max_pixels", MOST_PIXELS, 0);
    const bool opened = ffmpeg.avcodec_open2(codec, kind, &options) == 0;
    ffmpeg.av_dict_free(&options);
    return opened;
}

bool FfmpegDecoder::FeedCodec() {
    while (ffmpeg.av_read_frame(container, packet) == 0) {
        const bool isVideo = packet->stream_index == stream->index;
        const bool taken = isVideo && ffmpeg.avcodec_send_packet(codec, packet) == 0;
        // The codec keeps its own reference to the data. Both results are worked out beforehand
        // because this resets the packet's fields.
        ffmpeg.av_packet_unref(packet);
        if (isVideo) return taken;
    }
    return ffmpeg.avcodec_send_packet(codec, nullptr) == 0;  // releases the frames that it still holds
}

std::shared_ptr<engine::Bitmap> FfmpegDecoder::ToBitmap() {
    constexpr int SLACK = 64;  // the converter writes whole vectors, past the end of a row
    const int width = frame->width, height = frame->height;
    // Reuses the scaler while size and format stay the same, and replaces it when they change in
    // the middle of a video.
    scaler = ffmpeg.sws_getCachedContext(scaler, width, height, AVPixelFormat(frame->format), width, height,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return nullptr;

    const int rowSize = width * BYTES_PER_PIXEL;
    // A width of 100 gives 400 bytes of pixels, 464 with slack, and a stride of 512 after rounding
    // up.
    const int strides[AV_NUM_DATA_POINTERS] = {FFALIGN(rowSize + SLACK, SLACK)};
    // The spare row takes what is written past the end of the last one.
    std::vector<std::uint8_t> rows(std::size_t(strides[0]) * (height + 1));
    std::uint8_t* planes[AV_NUM_DATA_POINTERS] = {rows.data()};
    ffmpeg.sws_scale(scaler, frame->data, frame->linesize, 0, height, planes, strides);

    auto bitmap = std::make_shared<engine::Bitmap>(engine::Bitmap{width, height});
    bitmap->pixels.reserve(std::size_t(rowSize) * height);
    // Drops the slack, so the bitmap's rows follow each other without gaps.
    for (int y = 0; y < height; ++y) {
        const auto row = rows.begin() + std::ptrdiff_t(y) * strides[0];
        bitmap->pixels.insert(bitmap->pixels.end(), row, row + rowSize);
    }
    return bitmap;
}

std::optional<MediaDecoder::Frame> FfmpegDecoder::NextFrame() {
    // EAGAIN means that the codec wants more input, and several packets may pass before a frame
    // comes out. Any other failure ends the loop, so the caller sees the end of the video and a
    // decoding error alike.
    for (int result; (result = ffmpeg.avcodec_receive_frame(codec, frame)) != 0;) {
        if (result != AVERROR(EAGAIN) || !FeedCodec()) return std::nullopt;
    }
    auto bitmap = ToBitmap();
    if (!bitmap) return std::nullopt;
    const std::int64_t stamp = frame->best_effort_timestamp;
    // Stamps count in units of the stream's time base: 180000 at 1/90000 is 2 seconds. A frame
    // without one gets 0.
    return Frame{std::move(bitmap), stamp == AV_NOPTS_VALUE ? 0 : double(stamp) * av_q2d(stream->time_base)};
}

}  // namespace

std::unique_ptr<MediaDecoder> MediaDecoder::Open(std::string bytes) {
    const Ffmpeg* ffmpeg = Ffmpeg::Get();
    if (!ffmpeg) {
        engine::log::Warning("Downloaded pictures and videos cannot be shown: FFmpeg's libraries are missing");
        return nullptr;
    }
    auto decoder = std::make_unique<FfmpegDecoder>(*ffmpeg, std::move(bytes));
    // The codec is chosen from the container's streams, so the order matters; on failure the
    // destructor releases whatever was opened.
    if (decoder->OpenContainer() && decoder->OpenCodec()) return decoder;
    engine::log::Warning("A downloaded picture or video cannot be decoded");
    return nullptr;
}

}  // namespace platform
