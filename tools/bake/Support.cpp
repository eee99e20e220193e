/*
 * Holds the file, text, digest and thread helpers of the bake, and the two stores built on them.
 * Cache turns a string of inputs into a digest and that into a path, then reads the file there or
 * makes and writes it. Package claims a name under its lock, then writes the file only when its
 * bytes differ. Both store through writeFile, which fills a temporary file and renames it.
 * Failures are thrown, so callers have no result to test.
 */
#include "Support.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace bake {

std::string placeIn(const fs::path& file, int line)
{
    return fmt::format("{}:{}", file.string(), line);
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::unique_ptr<tinyxml2::XMLDocument> readXml(const fs::path& file)
{
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    // The root is tested as well, because a document with nothing but a comment or a declaration
    // parses without an error.
    if (document->Parse(readFile(file).c_str()) != tinyxml2::XML_SUCCESS || !document->RootElement())
        throw Error(placeIn(file, document->ErrorLineNum()),
                    fmt::format("not well-formed ({})", document->ErrorName()));
    return document;
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    // The temporary file lies beside its target, since a rename works only within one filesystem.
    // The thread id in its name keeps writers that run at the same time from filling the same one.
    const fs::path partial = fmt::format("{}.{}", file.string(), gettid());
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Buffered bytes may fail to reach the disk only now, so the stream is closed before it is
    // tested, and tested before the rename.
    out.close();
    if (!out)
        throw Error(file, "cannot be written");
    fs::rename(partial, file);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    // A missing folder yields an empty list, not an error.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    // Text of blanks alone gives npos here, which min cuts to the full length. On the empty rest
    // find_last_not_of gives npos too, and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // With <= a separator at the very end still yields a last, empty piece: "a,,b," gives "a", "",
    // "b" and "". Empty text gives one empty piece.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        pieces.emplace_back(trimmed(text.substr(from, to - from)));
        from = to + 1;
    }
    return pieces;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so turning "&" into "&amp;" does not find its
    // own result again. `from` must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string xmlEscaped(std::string_view text)
{
    // The ampersand goes first, or the "&" of a fresh "&lt;" would itself be escaped.
    return replaced(replaced(replaced(std::string(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

std::string digestOf(std::string_view bytes)
{
    gchar* digest = g_compute_checksum_for_data(G_CHECKSUM_SHA1,
                                                reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string result = digest;
    g_free(digest);
    return result;
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    // One slot per index lets the threads store errors without a lock. The error thrown in the end
    // is that of the lowest index, not the earliest in time.
    std::vector<std::exception_ptr> errors(count);
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        // The closing brace of this block joins the threads, so `errors` is read only after they
        // have ended.
        std::vector<std::jthread> threads;
        // Starts at 1 because the calling thread works too: 8 cores and 3 jobs make 2 extra
        // threads. If the number of cores is unknown it is 0, and the caller does all the work.
        for (std::size_t i = 1; i < std::min<std::size_t>(std::thread::hardware_concurrency(), count); ++i)
            threads.emplace_back(work);
        work();
    }
    for (const auto& error : errors)
        if (error)
            std::rethrow_exception(error);
}

fs::path Cache::fileFor(std::string_view inputs) const
{
    // Raise this when the baker starts to make something else of the same inputs.
    constexpr std::string_view edition = "1";
    return folder_ / edition / digestOf(inputs);
}

bool Cache::has(std::string_view inputs) const
{
    return fs::exists(fileFor(inputs));
}

std::string Cache::get(std::string_view inputs, const std::function<std::string()>& make) const
{
    const fs::path file = fileFor(inputs);
    if (fs::exists(file))
        return readFile(file);
    // No lock is held, so two callers with equal inputs may both make the result. That does no
    // harm as long as `inputs` covers all that `make` depends on.
    std::string result = make();
    writeFile(file, result);
    return result;
}

void Package::put(const std::string& name, std::string_view bytes)
{
    {
        // The lock covers only the names. The slow file work below can run without it, since a
        // name is granted to a single caller.
        const std::lock_guard lock(mutex_);
        if (!names_.insert(name).second)
            throw Error(name, "two sources make this file");
    }
    const fs::path file = folder_ / name;
    if (!fs::exists(file) || readFile(file) != bytes)
        writeFile(file, bytes);
}

bool Package::has(const std::string& name) const
{
    const std::lock_guard lock(mutex_);
    return names_.contains(name);
}

void Package::removeStale() const
{
    // Paths are gathered first, because deleting during the walk would change the folders under
    // the iterator. Call this only after the last put, or files still to be claimed count as
    // stale.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
        if (entry.is_regular_file() && !has(entry.path().lexically_relative(folder_)))
            stale.push_back(entry.path());
    for (const fs::path& file : stale)
        fs::remove(file);
}

} // namespace bake
