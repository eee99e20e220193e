/*
 * Damages bytes step by step until they differ from what they were, and makes up numbers and host
 * commands that a game has to survive. The choices are drawn from the trial, whose seed sets its
 * dice. `mutatedHostCommand` puts a proper command through the same damage as files get, and the
 * changed numbers within a text come mostly from `awkwardNumber`.
 */
#include "support/soak/Mutation.h"

#include "core/bridge/Command.h"

#include <climits>

namespace zelvit::test {
namespace {

constexpr const char* digits = "0123456789";
constexpr const char* oddNumbers[] = {"", "nan", "inf", "-0", "1e38", "1e-38", "0.5", "99999999999999999999"};
constexpr const char* oddWords[] = {"<",           ">",
                                    "\"",          "&",
                                    "&#0;",        "<!--",
                                    "<a>",         "</a>",
                                    "{",           "[",
                                    "\\",          "null",
                                    "\\ud800",     "%s%n",
                                    "%999999999d", ",",
                                    "#",           "\xff",
                                    "\xc3",        "../",
                                    "\n",          "\xf0\x9f\x8d\x94"};

void mutateOnce(Trial& trial, std::string& bytes)
{
    // Headers matter more than their share of a file.
    const std::size_t at =
        trial.dice.index(trial.oneIn(4) ? std::min<std::size_t>(bytes.size(), 64) : bytes.size());
    const std::size_t length = 1 + trial.dice.index(trial.oneIn(4) ? bytes.size() : 16);
    const std::size_t elsewhere = trial.dice.index(bytes.size());

    // Empty bytes hold nothing to flip or cut, so they just get a word. Otherwise cases 0 to 7
    // have one chance in twelve each, and the change of a number has the other four.
    switch (bytes.empty() ? 0 : trial.dice.index(12)) {
    case 0: bytes.insert(at, trial.dice.pick(oddWords)); break;
    case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << trial.dice.index(8))); break;
    case 2: bytes[at] = static_cast<char>(trial.dice.index(256)); break;
    case 3: bytes.resize(at); break;
    case 4: bytes.erase(at, length); break;
    case 5: bytes.insert(at, bytes.substr(elsewhere, length)); break;
    // Replaces no more bytes than are left, but puts in `length` of them: with 10 bytes, `at` 8
    // and `length` 5, two go and five come, which makes 13.
    case 6: bytes.replace(at, length, length, trial.oneIn(2) ? '\0' : '\xff'); break;
    case 7: {
        const std::string word = trial.dice.pick(oddWords);
        std::string run;
        for (int count = trial.between(2, 2000); count > 0; --count)
            run += word;
        bytes.insert(at, run);
        break;
    }
    // In `a=120;` the number starts at 2 and ends before 5. For one that runs to the end the
    // search gives npos, and replace cuts the huge count short. Without a digit from `elsewhere`
    // on, nothing changes.
    default:
        // These leave a text well-formed, and so reach what lies behind its parser.
        if (const std::size_t number = bytes.find_first_of(digits, elsewhere); number != std::string::npos)
            bytes.replace(number, bytes.find_first_not_of(digits, number) - number,
                          trial.oneIn(4) ? trial.dice.pick(oddNumbers)
                                         : std::to_string(awkwardNumber(trial)));
    }
}

} // namespace

std::string mutated(Trial& trial, const std::string& original)
{
    std::string bytes = original;
    // Compares with the original after each step, since a step may change nothing, as when it
    // draws the byte already there, or may undo an earlier one.
    do
        mutateOnce(trial, bytes);
    while (bytes == original || trial.oneIn(2));
    return bytes;
}

long long awkwardNumber(Trial& trial)
{
    constexpr long long limits[] = {0, 0, 255, 65535, 10'000'000, INT_MAX, INT_MAX, INT_MIN, UINT_MAX};
    if (trial.oneIn(3))
        return trial.between(-3, trial.oneIn(2) ? 12 : 3000);
    // Added up in long long, so that INT_MAX + 2 gives 2147483649 instead of overflowing here.
    return trial.dice.pick(limits) + trial.between(-2, 2);
}

std::string hostCommand(Trial& trial)
{
    constexpr const char* names[] = {"videoCallback", "clickedChaping", "noVideo"};
    constexpr int products[] = {101, 102, 103, 104, 105, 106, 201, 301, 999};
    if (trial.oneIn(3))
        return toJson({"pay_b", formatText("org_tavrelix_zelvit_%d", trial.dice.pick(products))});
    return toJson({trial.dice.pick(names)});
}

std::string mutatedHostCommand(Trial& trial)
{
    constexpr const char* wrongShapes[] = {R"({"cmd":"pay_b"})", R"({"cmd":"pay_b","sku":101})",
                                           R"({"cmd":7})", R"(["cmd"])", R"({"cmd":{"cmd":"pay_b"}})"};
    std::string json = trial.oneIn(10) ? trial.dice.pick(wrongShapes) : mutated(trial, hostCommand(trial));
    // The command travels in one of the driver's lines, which a newline would cut in two. JSON
    // counts both characters as white space.
    std::ranges::replace(json, '\n', '\r');
    return json;
}

} // namespace zelvit::test
