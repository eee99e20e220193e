// The number rows of the data file: "3,7,12#4,9#1" holds the rows (3, 7, 12), (4, 9) and (1).
#pragma once

#include "core/text/StringLoader.h"

#include <limits>
#include <vector>

namespace zelvit {

class DataLoader : public StringTableFront<DataLoader> {
public:
    /// An empty row or piece reads 0, and so does row 0 of an unknown key. Beyond the last row: no numbers.
    std::vector<int> getStringByKey(const std::string& key, int row) const;
};

struct RowRule {
    std::size_t minCount = 1;
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    /// Within the range, but not allowed.
    std::vector<int> except{};
};

/// A row that is there and keeps to the rule. Any other is reported in a message box and gives no numbers.
std::vector<int> numberRow(const std::string& key, int row, const RowRule& rule = {});

} // namespace zelvit
