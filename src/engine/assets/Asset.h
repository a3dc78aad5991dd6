// One asset loaded from a bundle: its name, kind and bytes, and a slot for the object decoded from them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetType.h"

namespace engine::assets {

class Asset {
public:
    Asset(std::string name, AssetType type, std::vector<std::uint8_t> bytes)
        : name_(std::move(name)), type_(type), bytes_(std::move(bytes)) {}

    const std::string& Name() const { return name_; }
    AssetType Type() const { return type_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

    // False once its bundle was unloaded together with its loaded objects; the bytes are gone then.
    bool Alive() const { return alive_; }
    void Destroy() {
        alive_ = false;
        bytes_ = {};
        decoded_.reset();
    }

    // What a consumer (renderer, font system, prefab reader) made of the bytes, kept with the asset
    // so that the next load of the same asset reuses it.
    template <class T>
    std::shared_ptr<T> Decoded() const {
        return decodedType_ == &typeid(T) ? std::static_pointer_cast<T>(decoded_) : nullptr;
    }
    template <class T>
    void SetDecoded(std::shared_ptr<T> object) {
        decoded_ = std::move(object);
        decodedType_ = &typeid(T);
    }

private:
    std::string name_;
    AssetType type_;
    std::vector<std::uint8_t> bytes_;
    bool alive_ = true;
    std::shared_ptr<void> decoded_;
    const std::type_info* decodedType_ = nullptr;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace engine::assets
