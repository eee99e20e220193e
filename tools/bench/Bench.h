// What the measurements of zelvit-bench share. Each prints its own rows of the table.
#pragma once

#include "support/Game.h"

namespace zelvit::bench {

using test::Game;

void measureFrames();
void measureStage();
void measureDialogs();
void measureSave();
void measureLaunch();
void measureMemory();

/// The side of `measureLaunch` that runs in the launched program.
inline constexpr std::string_view launchedOption = "--launched";
void runLaunched(const std::filesystem::path& dataFolder);

void printRow(const std::string& measure, const std::string& figure, const std::string& target, bool reached);
/// For a figure that has no target.
void printRow(const std::string& measure, const std::string& figure);

/// Runs `work` in a new process, where nothing has been loaded, compiled or allocated yet. Throws when it
/// fails.
void inOwnProcess(const std::function<void()>& work);

/// On a clock that all processes share.
double nowMs();
double millisecondsFor(const std::function<void()>& work);
double median(std::vector<double> values);
/// How often this thread has called `new`.
long allocationCount();

/// Every stage won, and everything bought and upgraded.
test::Saved finishedGame();
/// Closes a stage's result dialog.
void returnToMap(Game& game);

} // namespace zelvit::bench
