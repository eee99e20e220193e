// Damage for files and messages.
#pragma once

#include "support/soak/Trial.h"

namespace zelvit::test {

/// The bytes after a few flips, cuts, repeats, insertions and changed numbers; never the same as before.
std::string mutated(Trial& trial, const std::string& original);

/// A number of the kind that breaks arithmetic and indexing.
long long awkwardNumber(Trial& trial);

/// One of the commands that a host may send.
std::string hostCommand(Trial& trial);
/// One that it should not, on one line.
std::string mutatedHostCommand(Trial& trial);

} // namespace zelvit::test
