// The save file: one XML document of scrambled decimal values, kept in memory and replaced on disk as a
// whole. A damaged file is moved aside, never overwritten, and play goes on from the last good copy.
#pragma once

#include "core/store/StoreKey.h"

#include <filesystem>
#include <string>

namespace zelvit {

class ConfigXml {
public:
    virtual ~ConfigXml() = default;

    /// 0 when the key is absent or its value is not a number.
    static int getProp(const std::string& section, const std::string& key);
    /// The value as the file holds it, still scrambled; empty when absent.
    static std::string getStrProp(const std::string& section, const std::string& key);
    /// Writes the file at once, unless a `SaveBatch` is open or the file holds that value already. When the
    /// write fails the value goes out with the next one.
    static void setProp(const std::string& section, const std::string& key, const std::string& value,
                        bool plain = false);
    /// Writes the first-run defaults.
    static void initXml();

    /// The scrambled and the unscrambled copy of a text.
    static std::string save(std::string text);
    static std::string read(std::string text);
    static void encodeWithNum(std::string& text);
    static void decodeWithNum(std::string& text);

    /// Refreshes the copy that stands in for a damaged save.
    static void keepBackup();
    static std::filesystem::path savePath();
    static std::filesystem::path backupPath();

    /// The file has been read.
    static inline bool inited = false;
    /// There are values in memory that the file does not hold yet.
    static inline bool updata = false;

    /// Simulations turn this off: they write many thousand times and need not survive a power cut.
    static inline bool syncsToDisk = true;
    /// How often this process has replaced the save file.
    static inline int writeCount = 0;
};

/// Makes one write of everything stored while it lives, so that a cost never reaches the disk without what it
/// bought. Batches nest; the outermost writes.
class [[nodiscard]] SaveBatch {
public:
    /// A busy disk can take several frames over a write, so what is counted in the middle of play does not
    /// wait for it. The outermost batch decides.
    enum Writing { AtOnce, InBackground };

    explicit SaveBatch(Writing writing = AtOnce);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    Writing writing_;
};

// The short ways to the game's values.

int stored(const std::string& key);
/// For values that index a table or name a picture.
int storedInRange(const std::string& key, int lowest, int highest);
/// For balances and counters: never negative, and with room to add to.
int storedCount(const std::string& key);
/// 0 to `maxIngredientLevel`.
int storedIngredientLevel(int ingredientId);
void store(const std::string& key, long long number);

} // namespace zelvit
