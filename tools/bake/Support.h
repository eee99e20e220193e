// What every step of the bake uses: errors, files, the cache, the package being written, and threads.
#pragma once

#include <tinyxml2.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Stops the bake. The text names the file and the reason.
struct Error : std::runtime_error {
    Error(const std::string& where, const std::string& reason) : runtime_error(where + ": " + reason) {}
};

/// "file:line", as errors give it.
std::string placeIn(const fs::path& file, int line);

std::string readFile(const fs::path& file);
/// A well-formed document, which has a root.
std::unique_ptr<tinyxml2::XMLDocument> readXml(const fs::path& file);
/// Makes the folder if need be. Other processes see the old file or the new one, never a part.
void writeFile(const fs::path& file, std::string_view bytes);
/// The files with that extension in and below a folder, sorted.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

std::string_view trimmed(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaced(std::string text, std::string_view from, std::string_view to);
std::string xmlEscaped(std::string_view text);
std::string digestOf(std::string_view bytes);

/// Runs `job` for every index below `count` on all cores, and throws the first error once all have ended.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

/// Results by the digest of all that went into them. Several checkouts may share one folder.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    bool has(std::string_view inputs) const;
    std::string get(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    fs::path fileFor(std::string_view inputs) const;

    fs::path folder_;
};

/// The folder of baked assets. Any thread may add to it.
class Package {
public:
    explicit Package(fs::path folder) : folder_(std::move(folder)) {}

    /// Leaves a file that already has these bytes alone.
    void put(const std::string& name, std::string_view bytes);
    bool has(const std::string& name) const;
    /// Removes the files that this bake did not put.
    void removeStale() const;

private:
    fs::path folder_;
    mutable std::mutex mutex_;
    std::set<std::string> names_;
};

} // namespace bake
