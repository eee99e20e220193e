/*
 * Reads rows of whole numbers from configuration texts, in which '#' parts the rows and ',' the
 * numbers. `numberRow` checks a parsed row against the caller's rule and returns it whole or,
 * after a message, empty.
 */
#include "core/text/DataLoader.h"

#include "engine/base/Format.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cstdlib>

namespace zelvit {
namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    // Starts with one piece, so an empty text gives one empty piece and "4,,5" gives three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

int leadingNumber(const std::string& piece)
{
    using Limits = std::numeric_limits<int>;
    // A piece without leading digits gives 0, and one too large for an int gives the nearest
    // limit.
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(piece.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

} // namespace

std::vector<int> DataLoader::getStringByKey(const std::string& key, int row) const
{
    const auto rows = split(table().getStringByKey(key), '#');
    std::vector<int> numbers;
    if (row >= 0 && row < std::ssize(rows))
        for (const auto& piece : split(rows[row], ','))
            numbers.push_back(leadingNumber(piece));
    return numbers;
}

std::vector<int> numberRow(const std::string& key, int row, const RowRule& rule)
{
    // An empty text still parses to a single 0 in row 0, which a range starting at 0 would accept,
    // so it is ruled out separately.
    const bool known = !StringLoader::getInstance()->getStringByKey(key).empty();
    auto numbers = DataLoader::getInstance()->getStringByKey(key, row);
    const auto inRange = [&](int number) {
        return number >= rule.lowest && number <= rule.highest &&
               std::ranges::count(rule.except, number) == 0;
    };
    if (known && numbers.size() >= rule.minCount && std::ranges::all_of(numbers, inRange))
        return numbers;
    engine::messageBox(engine::formatText("Row %d of %s is missing, short or out of range.", row, key),
                       "ConfigData.xml");
    return {};
}

} // namespace zelvit
