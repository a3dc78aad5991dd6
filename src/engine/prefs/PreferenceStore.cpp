// The preference file: a versioned text format and its atomic replacement.
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Keeps typed values in a sorted map and mirrors them in a text file, one tab-separated entry per
// line. The constructor parses the file into the map; a change marks the map dirty, and Save
// writes all of it out again. The file starts with this header and closes with an "end" line
// holding the entry count, which lets load tell a complete file from one cut short. Save and load
// share this format, so a change to one needs the same change in the other.
constexpr std::string_view kHeader = "quillmere-prefs 1";

// Tabs part the fields and newlines end the entries, so neither may appear raw in a key or string.
// The backslash is doubled so that unescape can tell a stored backslash followed by "n" from a
// newline.
std::string escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A backslash at the very end has no partner, so the text is refused. On failure `out` may
        // hold the part decoded so far.
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// The views point into the text behind `line` and must not outlive it. Empty fields are kept: an
// "s" line with nothing after its second tab still gives three parts, which is how an empty string
// is read back.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        parts.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

// One write may take only part of the data, so the view shrinks by what was taken and the loop
// goes on. A call interrupted by a signal is repeated.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    namespace fs = std::filesystem;
    // Being in the same folder keeps the temporary file on the same file system, which rename
    // needs.
    const std::string tmp = path + ".tmp";
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent path; "." gives the later folder flush something to open.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("Cannot write {}: {}", tmp, std::strerror(errno));
        return false;
    }
    // The contents must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    int err = errno;
    // close stands on the left so that it runs even when the write has failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        log::Error("Cannot write {}: {}", tmp, std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        log::Error("Cannot replace {}: {}", path, std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk only once the folder is flushed.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already happened here, so false means the new contents are in place but not
    // known to have reached the disk.
    if (dir < 0 || ::fsync(dir) != 0) {
        log::Error("Cannot flush folder {}: {}", folder.string(), std::strerror(errno));
        if (dir >= 0) ::close(dir);
        return false;
    }
    ::close(dir);
    return true;
}

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    // A failed load does not set dirty_, so the file on disk stays as it is until a change is
    // saved.
    loadedCleanly_ = load();
}

// Entries gather in a local map that replaces entries_ only after the end line has been checked,
// so a fault on the last line still leaves the store empty, not half filled.
bool PreferenceStore::load() {
    entries_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in) return true;  // no file yet: nothing stored
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::string_view rest(text);
    std::map<std::string, Entry, std::less<>> read;
    bool header = false, ended = false;
    size_t lineNo = 0;
    auto fail = [&](std::string_view why) {
        log::Error("Preferences {} line {}: {}; starting empty", path_, lineNo, why);
        return false;
    };
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        // Save ends every line with a newline, so a last line without one was truncated.
        if (nl == std::string_view::npos) return fail("cut short");
        std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl + 1);
        ++lineNo;
        if (!header) {
            if (line != kHeader) return fail("not a preference file");
            header = true;
            continue;
        }
        if (ended) return fail("text after the end");
        auto parts = splitTabs(line);
        // Entries have three fields and start with a type letter, so a key named "end" cannot be
        // taken for this line.
        if (parts.size() == 2 && parts[0] == "end") {
            size_t count = 0;
            auto [p, e] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), count);
            // The count is compared with the distinct keys read: two lines for one key followed by
            // a count of 2 fail, because the map holds one.
            if (e != std::errc() || count != read.size()) return fail("entry count does not match");
            ended = true;
            continue;
        }
        if (parts.size() != 3 || parts[0].size() != 1) return fail("malformed entry");
        std::string key;
        if (!unescape(parts[1], key)) return fail("malformed key");
        std::string_view v = parts[2];
        switch (parts[0][0]) {
            case 'i': {
                int n = 0;
                auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), n);
                // Parsing must use up the whole field: "12x" yields 12 but stops at the x, and is
                // refused.
                if (e != std::errc() || p != v.data() + v.size()) return fail("bad integer");
                read[key] = n;
                break;
            }
            case 'f': {
                float f = 0;
                auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), f);
                if (e != std::errc() || p != v.data() + v.size()) return fail("bad float");
                read[key] = f;
                break;
            }
            case 's': {
                std::string s;
                if (!unescape(v, s)) return fail("bad string");
                read[key] = std::move(s);
                break;
            }
            default:
                return fail("unknown entry type");
        }
    }
    if (!ended) return fail("cut short");
    entries_ = std::move(read);
    return true;
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // get_if gives null when the entry holds another type, which leads to the default.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // The type is replaced along with the value: after SetInt on a key that held a string,
    // GetString gives its default.
    entries_.insert_or_assign(std::string(key), value);
    changed();
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    entries_.insert_or_assign(std::string(key), value);
    changed();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
    changed();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting a missing key changes nothing, so it causes no write.
    if (it == entries_.end()) return;
    entries_.erase(it);
    changed();
}

void PreferenceStore::DeleteAll() {
    entries_.clear();
    changed();
}

// Setters do not report a failed save. dirty_ stays set in that case, so the next change or Save
// tries again.
void PreferenceStore::changed() {
    dirty_ = true;
    if (autoSave_) Save();
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, entry] : entries_) {
        if (const int* i = std::get_if<int>(&entry)) {
            out += fmt::format("i\t{}\t{}\n", escape(key), *i);
        } else if (const float* f = std::get_if<float>(&entry)) {
            // fmt writes the shortest text that reads back as the same float, so 0.1f is stored as
            // "0.1" and load restores it exactly.
            out += fmt::format("f\t{}\t{}\n", escape(key), *f);
        } else {
            out += fmt::format("s\t{}\t{}\n", escape(key), escape(std::get<std::string>(entry)));
        }
    }
    out += fmt::format("end\t{}\n", entries_.size());
    // dirty_ is cleared only after success, which keeps a later Save from skipping unsaved
    // changes.
    if (!WriteFileAtomically(path_, out)) return false;
    dirty_ = false;
    return true;
}

}  // namespace engine
