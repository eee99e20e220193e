// The trials of what the game must survive. Tests run a few of each, zelvit-soak thousands.
#pragma once

#include "support/soak/Trial.h"

namespace zelvit::test {

/// Some hundred to some thousand random events, and then the way back to the map.
void monkeyTrial(Trial& trial);

/// One SIGKILL of a process that is saving; the next start has all that was written before it.
void killTrial(Trial& trial);
/// Play on a full or an unwritable disk; the player is told and the files stay as they were.
void diskTrial(Trial& trial);

/// One damaged save or backup; what is good is kept and the game can be played.
void saveTrial(Trial& trial);
/// Fifty damaged host commands; none buys anything unless it still is a purchase.
void commandTrial(Trial& trial);
/// One damaged file of the package, used and played with; the save is none the worse.
void packageTrial(Trial& trial);

} // namespace zelvit::test
