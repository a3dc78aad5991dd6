// Folder-backed text assets, and the process-wide text source of the loaders.
#include "tables/FolderTableSource.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace tables {
namespace {
// Serves table texts from plain files and holds the one source shared by the process, which is
// null until set. Bundles don't affect the path; their names are only tracked as open until
// CloseBundle.
std::shared_ptr<TableSource>& Source() {
    static std::shared_ptr<TableSource> source;
    return source;
}
}  // namespace

void SetTextSource(std::shared_ptr<TableSource> source) {
    Source() = std::move(source);
}
TableSource* GetTextSource() {
    return Source().get();
}

FolderTableSource::FolderTableSource(std::filesystem::path folder, std::string extension)
    : m_folder(std::move(folder)), m_extension(std::move(extension)) {}

std::filesystem::path FolderTableSource::PathOf(const std::string& assetName) const {
    // A name with a dot is taken to carry its extension: "a.txt" stays, "a" gets m_extension.
    if (assetName.find('.') != std::string::npos) return m_folder / assetName;
    return m_folder / (assetName + m_extension);
}

std::optional<std::string> FolderTableSource::LoadText(const std::string& bundleName,
                                                       const std::string& assetName) {
    // Noted before the file is opened, so a failed load counts as well.
    m_open.insert(bundleName);
    m_maxOpen = std::max(m_maxOpen, m_open.size());
    // Binary mode keeps line ends as stored.
    std::ifstream in(PathOf(assetName), std::ios::binary);
    if (!in) {
        engine::log::Error("加载:{}:{}错误！！", bundleName, assetName);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void FolderTableSource::CloseBundle(const std::string& bundleName) {
    m_open.erase(bundleName);
}

}  // namespace tables
