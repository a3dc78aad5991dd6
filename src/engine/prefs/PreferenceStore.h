// A key-value store of integers, floats and strings in one file, written atomically.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The file is replaced as a whole: written to "<path>.tmp", flushed to disk, renamed over the old one,
// and the folder flushed. A crash at any point leaves either the old file or the new one, never a mix;
// a stale temporary file is ignored. Reading a value of another type than it was stored as gives the
// default, as does a missing key.
class PreferenceStore {
public:
    // Reads the file when it exists. A damaged file is logged and the store starts empty.
    explicit PreferenceStore(std::string path);

    const std::string& path() const { return path_; }
    // False when the file existed but could not be read.
    bool loadedCleanly() const { return loadedCleanly_; }

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool HasKey(std::string_view key) const;

    // With auto-save on (the default) every change is written at once; otherwise call Save().
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void SetAutoSave(bool autoSave) { autoSave_ = autoSave; }

    // Writes when something changed since the last write. False (and an error log) on failure.
    bool Save();

private:
    using Entry = std::variant<int, float, std::string>;
    void changed();
    bool load();

    std::string path_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool dirty_ = false;
    bool autoSave_ = true;
    bool loadedCleanly_ = true;
};

// Writes `contents` to `path` by the temporary-file road above. Used by the store; usable for any small file.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace engine
