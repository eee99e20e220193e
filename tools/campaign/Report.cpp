/*
 * Turns stage records into a CSV table and into an SVG plot put together from text fragments. The
 * plot maps stages to x and coins to y through two helpers that share the constants of the plot
 * area. Grid, lines and dots are written in that order, because SVG paints later elements over
 * earlier ones. Neither writer checks its stream, which is left to the caller.
 */
#include "Report.h"

#include <fmt/ostream.h>

namespace zelvit::test {
namespace {

constexpr int width = 960, height = 520;
constexpr int left = 56, right = 940, top = 56, bottom = 476;
constexpr int mostCoins = 3000, coinStep = 500;

constexpr const char* targetColour = "#3b2a20";
constexpr const char* passColour = "#a89a8c";
constexpr const char* fastColour = "#1f8a70";
constexpr const char* slowColour = "#e0712c";

// Multiplies before dividing, since the integer quotient of stage and count would be 0 for all but
// the last stage. A stage halfway through the game lands at 56 + 884 / 2 = 498, the last one on
// the right edge.
int xOf(int level, int stage)
{
    return left + (right - left) * stageNumber(level, stage) / stageCount;
}

// SVG's y grows downwards, so coins are subtracted from the bottom: 0 gives 476, 1500 gives 266
// and 3000 gives 56. Larger sums are not clamped: 3600 gives -28, which is outside the picture.
int yOf(int coins)
{
    return bottom - (bottom - top) * coins / mostCoins;
}

void writeAxes(std::ostream& svg)
{
    for (int coins = 0; coins <= mostCoins; coins += coinStep) {
        fmt::print(svg, "<path d='M{} {}H{}' stroke='#e8e2da'/>\n", left, yOf(coins), right);
        fmt::print(svg, "<text x='{}' y='{}' text-anchor='end'>{}</text>\n", left - 8, yOf(coins) + 4, coins);
    }
    for (int level = 1; level <= levelCount; level += levelsPerChapter) {
        fmt::print(svg, "<path d='M{} {}V{}' stroke='#e8e2da'/>\n", xOf(level, 1), top, bottom);
        fmt::print(svg, "<text x='{}' y='{}' text-anchor='middle'>{}</text>\n", xOf(level, 1), bottom + 18,
                   level);
    }
    fmt::print(svg, "<text x='{}' y='{}' text-anchor='end'>level</text>\n", right, bottom + 18);
    fmt::print(svg, "<text x='{}' y='{}' text-anchor='end'>coins</text>\n", left - 8, top - 24);

    // Captions start at 96, 266, 436 and 606, and the one for a loss at 776, so each has 170 units
    // of room.
    int x = left + 40;
    for (const auto& [colour, caption] : {std::pair{targetColour, "▬ three stars"},
                                          {passColour, "▬ two stars (a win)"},
                                          {fastColour, "● four taps a second"},
                                          {slowColour, "● one tap a second"}}) {
        fmt::print(svg, "<text x='{}' y='{}' fill='{}'>{}</text>\n", x, top - 24, colour, caption);
        x += 170;
    }
    fmt::print(svg, "<text x='{}' y='{}'>○ lost</text>\n", x, top - 24);
}

// The member pointer picks which sum of the first try is drawn, so one function serves both the
// pass and the target line.
void writeLine(std::span<const StageRecord> stages, int CampaignPlayer::Attempt::*coins, const char* colour,
               std::ostream& svg)
{
    fmt::print(svg, "<polyline fill='none' stroke='{}' points='", colour);
    for (const auto& [first, slow] : stages)
        fmt::print(svg, "{},{} ", xOf(first.level, first.stage), yOf(first.*coins));
    svg << "'/>\n";
}

// A loss leaves the circle hollow, as the legend shows it.
void writeDot(int x, const LevelPlayer::Outcome& outcome, const char* colour, std::ostream& svg)
{
    fmt::print(svg, "<circle cx='{}' cy='{}' r='2' stroke='{}' fill='{}'/>\n", x, yOf(outcome.money), colour,
               outcome.won ? colour : "none");
}

} // namespace

void writeTable(std::span<const StageRecord> stages, std::ostream& csv)
{
    csv << "level,stage,target,pass,guests,money,stars,won,slowMoney,slowStars,slowWon\n";
    for (const auto& [first, slow] : stages) {
        fmt::print(csv, "{},{},{},{},{},{},{},{:d},", first.level, first.stage, first.targetMoney,
                   first.passMoney, first.targetGuests, first.outcome.money, first.outcome.stars,
                   first.outcome.won);
        // Without a slow try the three last columns stay empty but keep their commas, so that each
        // row has eleven fields.
        csv << (slow ? fmt::format("{},{},{:d}\n", slow->money, slow->stars, slow->won) : ",,\n");
    }
}

void writePlot(std::span<const StageRecord> stages, std::ostream& svg)
{
    fmt::print(svg,
               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {} {}' font-family='sans-serif' "
               "font-size='13' fill='#5c5046'>\n<rect width='100%' height='100%' fill='white'/>\n",
               width, height);
    writeAxes(svg);
    writeLine(stages, &CampaignPlayer::Attempt::passMoney, passColour, svg);
    writeLine(stages, &CampaignPlayer::Attempt::targetMoney, targetColour, svg);
    for (const auto& [first, slow] : stages) {
        writeDot(xOf(first.level, first.stage), first.outcome, fastColour, svg);
        if (slow)
            writeDot(xOf(first.level, first.stage), *slow, slowColour, svg);
    }
    svg << "</svg>\n";
}

} // namespace zelvit::test
