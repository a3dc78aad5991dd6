// Where the table loader and the language loader get their text assets from: bundles, or a folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tables {

// A text asset lives in a bundle; the loaders open a bundle by asking for an asset in it and close it with
// CloseBundle (all its loaded objects, forced) before the next one, so one table bundle is open at a time.
class TableSource {
public:
    virtual ~TableSource() = default;
    // The text of `assetName` in bundle `bundleName`, opening the bundle; nothing when bundle or asset is
    // missing (the source logs which).
    virtual std::optional<std::string> LoadText(const std::string& bundleName,
                                                const std::string& assetName) = 0;
    // The same text seen where it lies, without a copy where the source can give one: valid until the
    // bundle is closed or the next call.
    virtual std::optional<std::string_view> ViewText(const std::string& bundleName,
                                                     const std::string& assetName) {
        m_viewed = LoadText(bundleName, assetName);
        if (!m_viewed) return std::nullopt;
        return std::string_view(*m_viewed);
    }
    // Reads the text of an asset and hands it to `use`, on any thread and beside the other calls, without
    // touching what ViewText and CloseBundle keep: a reader for loads that read texts on several threads.
    // It answers false when it cannot (the loader then asks ViewText, which says why); the source gives no
    // reader (an empty function) when it has no such way.
    using AnyThreadReader = std::function<bool(const std::string& bundleName, const std::string& assetName,
                                               const std::function<void(std::string_view)>& use)>;
    virtual AnyThreadReader ReaderForAnyThread() { return {}; }
    // Drops the bundle and everything loaded from it, whatever its reference count.
    virtual void CloseBundle(const std::string& bundleName) = 0;
    // What identifies the bundle's present contents without opening it (a fingerprint of its inputs);
    // empty when the source cannot tell, and then the tables are never read from the cache.
    virtual std::string Stamp(const std::string& bundleName) {
        (void)bundleName;
        return {};
    }

private:
    std::optional<std::string> m_viewed;
};

// The source that JsonDataLoaderMgr and LanguageMgr read from; the start-up sets it (bundles in the game,
// a folder in tools and tests).
void SetTextSource(std::shared_ptr<TableSource> source);
TableSource* GetTextSource();

}  // namespace tables
