// A sound: the encoded bytes of a WAV or OGG file, its format and length, and its samples decoded on demand.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace assets {
class Asset;
}

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Reads a WAV or OGG Vorbis file (told apart by their magic). Only the header is read for OGG; its
    // samples are decoded the first time they are needed. Null with `error` when the bytes are neither.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::vector<std::uint8_t> bytes,
                                             std::string& error);
    // A clip of 16-bit interleaved samples (1 or 2 channels), for generated sounds.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<std::int16_t> samples);
    // The clip of a bundle's audio asset, decoded once and kept with the asset. Null (and an error log
    // naming it) when the asset is not a sound.
    static std::shared_ptr<AudioClip> FromAsset(const std::shared_ptr<assets::Asset>& asset);

    // Clips by name, for scene and prefab data that name their clip. Registering replaces a clip of
    // the same name.
    static void Register(std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Find(std::string_view name);
    static void ClearRegistry();

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    std::int64_t samples() const { return frames_; }  // frames per channel
    double length() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0; }
    // The file the clip was made from (a WAV file for generated clips): what the music stream reads.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    // Interleaved 16-bit samples at the clip's own rate; empty when decoding failed.
    const std::vector<std::int16_t>& Pcm();

    // The mixer's chunk of this clip at `pitch` (resampled and converted to the device format once per
    // pitch, rounded to hundredths), null when it cannot be made. Only the audio module calls this.
    void* ChunkFor(float pitch, int deviceRate, std::uint16_t deviceFormat, int deviceChannels);
    // Frees every chunk (before the device closes).
    void FreeChunks();

private:
    AudioClip() = default;
    struct Chunk;

    std::string name_;
    std::vector<std::uint8_t> bytes_;
    bool ogg_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    bool decoded_ = false;
    std::vector<std::int16_t> pcm_;
    std::map<int, std::unique_ptr<Chunk>> chunks_;  // by pitch in hundredths
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
