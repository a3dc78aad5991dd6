// The table load: bundle by bundle, in the order of the upper-cased asset names.
#include "tables/LocalJsonDataLoader.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "tables/TableCache.h"
#include "tables/TableFolderCheck.h"
#include "tables/TableRegistry.h"

std::optional<tables::LoadError> LocalJsonDataLoader::LoadInAssetBundle(tables::TableSource& source) {
    std::string why;
    if (!cacheFile.empty()) {
        // The cache holds what the texts held: the rules hold on it as on them.
        if (tables::LoadTableCache(cacheFile, source, why)) return tables::RefuseUnsoundTables();
        engine::log::Info("tables: reading the texts ({})", why);
    }
    if (auto error = LoadTexts(source)) return error;
    // A table the checker refuses never starts the game, nor reaches the cache.
    if (auto error = tables::RefuseUnsoundTables()) return error;
    if (!cacheFile.empty() && !tables::WriteTableCache(cacheFile, source, why))
        engine::log::Info("tables: no cache written ({})", why);
    return std::nullopt;
}

namespace {

// Threads that read tables beside the loading thread: a few, leaving a core to the rest of the start.
unsigned ReadThreads(int asked) {
    if (asked >= 0) return unsigned(asked);
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min(cores - 1, 4u);
}

}  // namespace

std::optional<tables::LoadError> LocalJsonDataLoader::LoadTexts(tables::TableSource& source) {
    const unsigned threads = ReadThreads(readThreads);
    if (threads == 0) return LoadTextsInTurn(source);
    // The loading thread fetches each text from its bundle (the source is not shared between threads)
    // and the readers turn texts into rows aside; the rows are committed to their holders here, in load
    // order, and the first table that fails stops the load as a load in turn would.
    const std::vector<const tables::TableAsset*>& order = tables::LoadOrder();
    struct Slot {
        std::string text;
        std::unique_ptr<tables::ReadTableRows> rows;
        std::optional<tables::LoadError> error;
        std::exception_ptr thrown;
    };
    std::vector<Slot> slots(order.size());
    std::mutex mutex;
    std::condition_variable published;
    size_t fetched = 0;  // slots whose text is in place
    size_t claimed = 0;  // slots a reader has taken
    bool closing = false;
    auto reader = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            published.wait(lock, [&] { return claimed < fetched || closing; });
            if (claimed >= fetched) return;
            Slot& slot = slots[claimed++];
            const tables::TableAsset* table = order[size_t(&slot - slots.data())];
            lock.unlock();
            try {
                slot.rows = table->read(slot.text, slot.error);
            } catch (...) {
                slot.thrown = std::current_exception();
            }
            std::string().swap(slot.text);
            lock.lock();
        }
    };
    std::vector<std::thread> readers;
    readers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) readers.emplace_back(reader);
    auto stop = [&] {
        {
            std::lock_guard lock(mutex);
            closing = true;
        }
        published.notify_all();
        for (std::thread& t : readers) t.join();
    };

    std::optional<tables::LoadError> missing;
    for (size_t i = 0; i < order.size(); ++i) {
        std::string asset(order[i]->asset);
        std::string bundle = tables::BundleName(asset);
        textAsset = source.ViewText(bundle, asset);
        if (!textAsset) {
            source.CloseBundle(bundle);
            missing = tables::LoadError{asset, -1, "", "", "no such asset (bundle \"" + bundle + "\")", 0};
            break;
        }
        slots[i].text.assign(*textAsset);
        textAsset.reset();
        source.CloseBundle(bundle);
        {
            std::lock_guard lock(mutex);
            fetched = i + 1;
        }
        published.notify_one();
    }
    stop();
    // Every fetched table is read by now; commit them in order up to the first that failed.
    for (size_t i = 0; i < fetched; ++i) {
        Slot& slot = slots[i];
        if (slot.thrown) std::rethrow_exception(slot.thrown);
        if (!slot.rows) return slot.error;
        slot.rows->Commit();
        slot.rows.reset();
    }
    return missing;
}

std::optional<tables::LoadError> LocalJsonDataLoader::LoadTextsInTurn(tables::TableSource& source) {
    std::string previous;
    for (const tables::TableAsset* table : tables::LoadOrder()) {
        if (!previous.empty()) source.CloseBundle(previous);
        std::string asset(table->asset);
        std::string bundle = tables::BundleName(asset);
        previous = bundle;
        textAsset = source.ViewText(bundle, asset);
        if (!textAsset) {
            source.CloseBundle(bundle);
            return tables::LoadError{asset, -1, "", "", "no such asset (bundle \"" + bundle + "\")", 0};
        }
        if (auto error = table->load(*textAsset)) {
            textAsset.reset();
            source.CloseBundle(bundle);
            return error;
        }
    }
    textAsset.reset();
    if (!previous.empty()) source.CloseBundle(previous);
    return std::nullopt;
}

std::optional<tables::LoadError> LocalJsonDataLoader::LoadInEditor(const std::filesystem::path& root) {
    for (const tables::TableAsset* table : tables::LoadOrder()) {
        std::string asset(table->asset);
        std::filesystem::path path = root / "Assets/AssetBundleRes/JsonDatas/GameDatas" / (asset + ".txt");
        filePath = path.string();
        std::ifstream in(path, std::ios::binary);
        if (!in) return tables::LoadError{asset, -1, "", "", "cannot read " + filePath, 0};
        std::ostringstream text;
        text << in.rdbuf();
        jsonValue = std::move(text).str();
        if (auto error = table->load(jsonValue)) return error;
    }
    return tables::RefuseUnsoundTables();
}
