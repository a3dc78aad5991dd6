// The table load: bundle by bundle, in the order of the upper-cased asset names.
#include "tables/LocalJsonDataLoader.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "tables/TableCache.h"
#include "tables/TableCheck.h"
#include "tables/TableFolderCheck.h"
#include "tables/TableRegistry.h"

std::optional<tables::LoadError> LocalJsonDataLoader::LoadInAssetBundle(tables::TableSource& source) {
    std::string why;
    if (!cacheFile.empty()) {
        // The cache holds what the texts held: the rules hold on it as on them.
        if (tables::LoadTableCache(cacheFile, source, why)) return tables::RefuseUnsoundTables();
        engine::log::Info("tables: reading the texts ({})", why);
    }
    std::optional<std::vector<tables::LoadError>> checked;
    if (auto error = LoadTexts(source, checked)) return error;
    // A table the checker refuses never starts the game, nor reaches the cache.
    if (auto error =
            checked ? tables::RefuseUnsoundTables(std::move(*checked)) : tables::RefuseUnsoundTables())
        return error;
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

std::optional<tables::LoadError> LocalJsonDataLoader::LoadTexts(
    tables::TableSource& source, std::optional<std::vector<tables::LoadError>>& checked) {
    const unsigned threads = ReadThreads(readThreads);
    if (threads == 0) return LoadTextsInTurn(source);
    // The readers turn texts into rows aside and hold them to their table's own rules; the rows are
    // committed to their holders on this thread, in load order, and the first table that fails stops the
    // load as a load in turn would. A source that reads on any thread is read by the readers (and by this
    // thread beside them); any other is read here, one bundle after the other, while the readers parse.
    const std::vector<const tables::TableAsset*>& order = tables::LoadOrder();
    const tables::TableSource::AnyThreadReader anywhere = source.ReaderForAnyThread();
    struct Slot {
        std::string text;
        bool read = false;  // rows or error in place
        std::unique_ptr<tables::ReadTableRows> rows;
        std::optional<tables::LoadError> error;
        std::vector<tables::LoadError> problems;
        std::exception_ptr thrown;
    };
    std::vector<Slot> slots(order.size());
    auto readInto = [&](size_t i, std::string_view text) {
        Slot& slot = slots[i];
        try {
            slot.rows = order[i]->read(text, slot.error);
            if (slot.rows) {
                tables::TableCheck check;
                check.table = std::string(order[i]->asset);
                slot.rows->Check(check);
                slot.problems = std::move(check.problems);
            }
        } catch (...) {
            slot.thrown = std::current_exception();
        }
        slot.read = true;
    };

    std::mutex mutex;
    std::condition_variable published;
    size_t fetched = anywhere ? order.size() : 0;  // slots a reader may take
    size_t claimed = 0;                            // slots a reader has taken
    bool closing = false;
    auto reader = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            if (anywhere) {
                if (claimed >= order.size()) return;
            } else {
                published.wait(lock, [&] { return claimed < fetched || closing; });
                if (claimed >= fetched) return;
            }
            const size_t i = claimed++;
            lock.unlock();
            if (anywhere) {
                // A text it cannot read (or that throws on the way) is left to this thread, which reads
                // it through the source in turn.
                try {
                    const std::string asset(order[i]->asset);
                    anywhere(tables::BundleName(asset), asset,
                             [&](std::string_view text) { readInto(i, text); });
                } catch (...) {
                    slots[i].read = false;
                }
            } else {
                readInto(i, slots[i].text);
                std::string().swap(slots[i].text);
            }
            lock.lock();
        }
    };
    std::vector<std::thread> readers;
    readers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) readers.emplace_back(reader);

    std::optional<tables::LoadError> missing;
    if (anywhere) {
        reader();
    } else {
        for (size_t i = 0; i < order.size(); ++i) {
            std::string asset(order[i]->asset);
            std::string bundle = tables::BundleName(asset);
            textAsset = source.ViewText(bundle, asset);
            if (!textAsset) {
                source.CloseBundle(bundle);
                missing =
                    tables::LoadError{asset, -1, "", "", "no such asset (bundle \"" + bundle + "\")", 0};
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
    }
    {
        std::lock_guard lock(mutex);
        closing = true;
    }
    published.notify_all();
    for (std::thread& t : readers) t.join();

    // Every table is read by now, or was left to this thread; commit them in order up to the first failure.
    const size_t reached = anywhere ? order.size() : fetched;
    for (size_t i = 0; i < reached; ++i) {
        Slot& slot = slots[i];
        if (!slot.read) {
            std::string asset(order[i]->asset);
            std::string bundle = tables::BundleName(asset);
            textAsset = source.ViewText(bundle, asset);
            if (!textAsset) {
                source.CloseBundle(bundle);
                return tables::LoadError{asset, -1, "", "", "no such asset (bundle \"" + bundle + "\")", 0};
            }
            readInto(i, *textAsset);
            textAsset.reset();
            source.CloseBundle(bundle);
        }
        if (slot.thrown) std::rethrow_exception(slot.thrown);
        if (!slot.rows) return slot.error;
        slot.rows->Commit();
        slot.rows.reset();
    }
    if (missing) return missing;
    checked.emplace();
    for (Slot& slot : slots)
        checked->insert(checked->end(), std::make_move_iterator(slot.problems.begin()),
                        std::make_move_iterator(slot.problems.end()));
    return std::nullopt;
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
