// Reading a saved root from a file and handing a serialised root to the background writer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/serial/GraphBounded.h"
#include "engine/serial/Serial.h"
#include "save/SaveFile.h"
#include "save/SaveFileByThread.h"

namespace save::SerializHelp {

enum class ReadResult { Ok, OtherType, Unreadable };

// No array of a save may hold more elements than this: play keeps its lists to thousands (the start-up
// repair trims any past ten thousand), so a longer one is damage, refused where it starts before it costs
// the memory of its elements.
inline constexpr std::size_t kMaxReadArrayElements = 1 << 16;

// Parses untrusted bytes (a stream, with or without its digest block) into a root of type T. `error` says why
// when the result is Unreadable.
template <class T>
ReadResult DeserializeBytes(std::span<const std::uint8_t> bytes, T& out, std::string& error) {
    try {
        // A file that ends in a digest block is checked before it is parsed: damage costs no parse.
        std::span<const std::uint8_t> stream = bytes;
        if (bytes.size() > kDigestBlockBytes &&
            std::equal(kDigestMagic.begin(), kDigestMagic.end(), bytes.end() - kDigestBlockBytes,
                       [](char a, std::uint8_t b) { return std::uint8_t(a) == b; })) {
            if (CheckDigest(bytes, bytes.size() - kDigestBlockBytes, error) != DigestCheck::Sound)
                return ReadResult::Unreadable;
            stream = bytes.first(bytes.size() - kDigestBlockBytes);
        }
        engine::serial::Graph g;
        if (auto s = engine::serial::ParseGraphBounded(stream, g, kMaxReadArrayElements); !s.ok()) {
            error = s.ToString();
            return ReadResult::Unreadable;
        }
        if (CheckDigest(stream, g.end, error) == DigestCheck::Damaged) return ReadResult::Unreadable;
        const auto& root = g.objects[g.root];
        if (root.kind != engine::serial::Object::Kind::Class ||
            g.ClassOf(root).name != engine::serial::ClassName(T::kSerialClass).name)
            return ReadResult::OtherType;
        T value;
        if (auto s = engine::serial::Deserialize(g, value); !s.ok()) {
            error = s.ToString();
            return ReadResult::Unreadable;
        }
        out = std::move(value);
        return ReadResult::Ok;
    } catch (const std::exception& e) {
        error = e.what();
        return ReadResult::Unreadable;
    }
}

// Nothing unless the file holds a T. A missing or malformed file logs "读取{0}数据失败:{1}"; a file of
// another root type is refused silently.
template <class T>
std::optional<T> DeserializeFileToObjWhitoutEncrypt(const std::filesystem::path& filePath, bool& IsSuccess) {
    IsSuccess = false;
    const auto typeName = engine::serial::ClassName(T::kSerialClass).name;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadFileBytes(filePath, bytes, error)) {
        engine::log::Error("读取{0}数据失败:{1}", typeName, error);
        return std::nullopt;
    }
    T value;
    switch (DeserializeBytes(bytes, value, error)) {
        case ReadResult::Ok:
            IsSuccess = true;
            return value;
        case ReadResult::OtherType:
            return std::nullopt;
        case ReadResult::Unreadable:
            engine::log::Error("读取{0}数据失败:{1}", typeName, filePath.string() + ": " + error);
            return std::nullopt;
    }
    return std::nullopt;
}

// Serialises on the calling thread; the write happens on the writer's thread.
template <class T>
void SerializeFileWhitoutEncrypt(const std::filesystem::path& filePath, const T& classObj) {
    SaveFileByThread::SaveByBinary(filePath, WithDigest(engine::serial::Serialize(classObj)),
                                   std::string(engine::serial::ClassName(T::kSerialClass).name));
}

}  // namespace save::SerializHelp
