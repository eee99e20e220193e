// What a run of the campaign has measured, and the forms in which it is written.
#pragma once

#include "support/CampaignPlayer.h"

#include <ostream>

namespace zelvit::test {

struct StageRecord {
    /// The first try at the default pace.
    CampaignPlayer::Attempt first;
    /// The same stage in the same kitchen at one tap a second.
    std::optional<LevelPlayer::Outcome> slow{};
};

/// One line a stage.
void writeTable(std::span<const StageRecord> stages, std::ostream& csv);
/// Targets and earnings against the level.
void writePlot(std::span<const StageRecord> stages, std::ostream& svg);

} // namespace zelvit::test
