// Decoding of WAV (through SDL) and OGG Vorbis (through stb_vorbis), pitched mixer chunks, and the clip
// table.
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/Asset.h"
#include "engine/log/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

// Turns WAV or OGG bytes, or raw samples, into clips, and clips into chunks in the device's
// format. Decode reads a WAV's samples at once but only the header information of an OGG, whose
// samples Pcm decodes when first needed. ChunkFor takes those samples, converts them for one pitch
// and device format, and keeps the result in the clip until FreeChunks. A chunk only points into
// its buffer, so the two are held together and the chunk is freed first. A separate table finds
// registered clips by name.
struct AudioClip::Chunk {
    std::vector<std::uint8_t> buffer;  // device-format samples the chunk points into
    Mix_Chunk* chunk = nullptr;
    int rate = 0, channels = 0;
    std::uint16_t format = 0;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

namespace {

// The std::less<> comparator lets Find search with a string_view without building a string.
std::map<std::string, AudioClipPtr, std::less<>>& Table() {
    static std::map<std::string, AudioClipPtr, std::less<>> table;
    return table;
}

bool StartsWith(const std::vector<std::uint8_t>& b, const char* magic) {
    size_t n = std::strlen(magic);
    return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}

// Converts interleaved samples between formats with SDL's converter; false when SDL cannot.
bool Convert(const std::uint8_t* data, size_t bytes, SDL_AudioFormat fromFormat, int fromChannels,
             int fromRate, SDL_AudioFormat toFormat, int toChannels, int toRate,
             std::vector<std::uint8_t>& out) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, fromFormat, Uint8(fromChannels), fromRate, toFormat,
                                  Uint8(toChannels), toRate);
    if (built < 0) return false;
    out.assign(data, data + bytes);
    // Zero means the formats already match, and the plain copy in out is the result.
    if (built == 0) return true;
    cvt.len = int(bytes);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len times
    // len_mult, not just the input.
    out.resize(bytes * size_t(std::max(1, cvt.len_mult)) + 64);
    cvt.buf = out.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    // len_cvt is the length really produced; the rest of the working space is cut off.
    out.resize(size_t(cvt.len_cvt));
    return true;
}

// Builds a 16-bit PCM WAV in memory: a 44-byte header and then the samples, all little-endian
// whatever the machine. The RIFF size leaves out its own first 8 bytes, hence 36 + data. For
// stereo at 44100 Hz the byte rate is 176400 and the frame size 4.
std::vector<std::uint8_t> WavFile(int frequency, int channels, const std::vector<std::int16_t>& samples) {
    auto u32 = [](std::vector<std::uint8_t>& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) o.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [](std::vector<std::uint8_t>& o, std::uint16_t v) {
        o.push_back(std::uint8_t(v));
        o.push_back(std::uint8_t(v >> 8));
    };
    std::uint32_t data = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> o;
    o.reserve(44 + data);
    for (char c : std::string_view("RIFF")) o.push_back(std::uint8_t(c));
    u32(o, 36 + data);
    for (char c : std::string_view("WAVEfmt ")) o.push_back(std::uint8_t(c));
    u32(o, 16);
    u16(o, 1);
    u16(o, std::uint16_t(channels));
    u32(o, std::uint32_t(frequency));
    u32(o, std::uint32_t(frequency * channels * 2));
    u16(o, std::uint16_t(channels * 2));
    u16(o, 16);
    for (char c : std::string_view("data")) o.push_back(std::uint8_t(c));
    u32(o, data);
    for (std::int16_t s : samples) u16(o, std::uint16_t(s));
    return o;
}

}  // namespace

AudioClip::~AudioClip() = default;

AudioClipPtr AudioClip::Decode(std::string name, std::vector<std::uint8_t> bytes, std::string& error) {
    auto clip = AudioClipPtr(new AudioClip());
    clip->name_ = std::move(name);
    if (StartsWith(bytes, "OggS")) {
        int err = 0;
        stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &err, nullptr);
        if (!v) {
            error = "not a readable OGG Vorbis file: " + clip->name_;
            return nullptr;
        }
        stb_vorbis_info info = stb_vorbis_get_info(v);
        clip->frequency_ = int(info.sample_rate);
        // Clips hold at most two channels; Pcm drops the others when it decodes.
        clip->channels_ = std::min(info.channels, 2);
        // Gives the length without decoding; Pcm later replaces it with the count it decoded.
        clip->frames_ = stb_vorbis_stream_length_in_samples(v);
        stb_vorbis_close(v);
        clip->ogg_ = true;
        // The encoded bytes stay with the clip, since Pcm decodes from them later.
        clip->bytes_ = std::move(bytes);
        return clip;
    }
    if (StartsWith(bytes, "RIFF")) {
        SDL_AudioSpec spec;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
            error = "not a readable WAV file: " + clip->name_ + " (" + SDL_GetError() + ")";
            return nullptr;
        }
        int channels = std::min<int>(spec.channels, 2);
        std::vector<std::uint8_t> s16;
        bool ok =
            Convert(buf, len, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq, s16);
        SDL_FreeWAV(buf);
        if (!ok) {
            error = "WAV format not supported: " + clip->name_;
            return nullptr;
        }
        clip->frequency_ = spec.freq;
        clip->channels_ = channels;
        clip->pcm_.resize(s16.size() / 2);
        std::memcpy(clip->pcm_.data(), s16.data(), clip->pcm_.size() * 2);
        clip->frames_ = std::int64_t(clip->pcm_.size()) / channels;
        clip->decoded_ = true;
        clip->bytes_ = std::move(bytes);
        return clip;
    }
    error = "not a WAV or OGG file: " + clip->name_;
    return nullptr;
}

AudioClipPtr AudioClip::FromSamples(std::string name, int frequency, int channels,
                                    std::vector<std::int16_t> samples) {
    auto clip = AudioClipPtr(new AudioClip());
    clip->name_ = std::move(name);
    clip->frequency_ = std::max(1, frequency);
    clip->channels_ = std::clamp(channels, 1, 2);
    // Cuts off an incomplete last frame: 7 stereo samples become 6, which is 3 frames.
    samples.resize(samples.size() - samples.size() % size_t(clip->channels_));
    clip->frames_ = std::int64_t(samples.size()) / clip->channels_;
    // Gives a generated clip file bytes like a loaded one, so it can also be streamed as music.
    // Must come before samples is moved away.
    clip->bytes_ = WavFile(clip->frequency_, clip->channels_, samples);
    clip->pcm_ = std::move(samples);
    clip->decoded_ = true;
    return clip;
}

// Keeps the decoded clip with the asset, so later calls share one clip and its chunks. A failure
// is not kept and is logged again on the next call.
AudioClipPtr AudioClip::FromAsset(const std::shared_ptr<assets::Asset>& asset) {
    if (!asset || !asset->Alive()) return nullptr;
    if (auto done = asset->Decoded<AudioClip>()) return done;
    std::string error;
    auto clip = Decode(asset->Name(), asset->Bytes(), error);
    if (!clip) {
        log::Error("audio: {}", error);
        return nullptr;
    }
    asset->SetDecoded(clip);
    return clip;
}

void AudioClip::Register(AudioClipPtr clip) {
    // A clip registered under a name already in use replaces the earlier one; null is ignored.
    if (clip) Table()[clip->name()] = std::move(clip);
}

AudioClipPtr AudioClip::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

void AudioClip::ClearRegistry() {
    // Clips still held elsewhere, by a playing voice for instance, live on.
    Table().clear();
}

const std::vector<std::int16_t>& AudioClip::Pcm() {
    if (decoded_) return pcm_;
    // Set before decoding, so a broken file is tried and logged once and gives an empty result
    // from then on.
    decoded_ = true;
    if (ogg_) {
        int channels = 0, rate = 0;
        short* out = nullptr;
        int frames = stb_vorbis_decode_memory(bytes_.data(), int(bytes_.size()), &channels, &rate, &out);
        if (frames <= 0 || !out) {
            log::Error("audio: cannot decode {}", name_);
            return pcm_;
        }
        pcm_.reserve(size_t(frames) * size_t(channels_));
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < channels_; ++c) pcm_.push_back(out[size_t(f) * size_t(channels) + size_t(c)]);
        // stb_vorbis allocates this buffer with malloc and leaves it to the caller to free.
        std::free(out);
        frames_ = frames;
    }
    return pcm_;
}

void* AudioClip::ChunkFor(float pitch, int deviceRate, std::uint16_t deviceFormat, int deviceChannels) {
    // Pitch is rounded to hundredths, so 1.251 and 1.25 share the chunk under key 125, and the
    // number of chunks stays limited.
    int key = std::max(1, int(std::lround(pitch * 100)));
    auto it = chunks_.find(key);
    if (it != chunks_.end()) {
        const Chunk& c = *it->second;
        if (c.rate == deviceRate && c.format == deviceFormat && c.channels == deviceChannels) return c.chunk;
        chunks_.erase(it);  // made for a device opened with another format
    }
    const auto& pcm = Pcm();
    if (pcm.empty()) return nullptr;
    auto chunk = std::make_unique<Chunk>();
    chunk->rate = deviceRate;
    chunk->format = deviceFormat;
    chunk->channels = deviceChannels;
    // Playing the samples as if they were recorded at rate × pitch shifts the pitch (and the length).
    int fromRate = std::max(1, int(std::lround(frequency_ * key / 100.0)));
    if (!Convert(reinterpret_cast<const std::uint8_t*>(pcm.data()), pcm.size() * 2, AUDIO_S16SYS, channels_,
                 fromRate, deviceFormat, deviceChannels, deviceRate, chunk->buffer) ||
        chunk->buffer.empty())
        return nullptr;
    // The mixer does not copy these samples, so buffer must stay unchanged as long as the chunk
    // exists.
    chunk->chunk = Mix_QuickLoad_RAW(chunk->buffer.data(), Uint32(chunk->buffer.size()));
    if (!chunk->chunk) return nullptr;
    void* result = chunk->chunk;
    chunks_.emplace(key, std::move(chunk));
    return result;
}

// Pointers handed out by ChunkFor are invalid after this. The decoded samples stay, so the next
// ChunkFor only has to convert again.
void AudioClip::FreeChunks() {
    chunks_.clear();
}

}  // namespace engine
