// The two forms in which the wall clock reaches the save file.
#pragma once

namespace zelvit {

/// Today's local date as years since 1900, month and day: 12 January 2015 is 1150112.
int dayStamp();

/// The seconds since the epoch modulo 10,000,000, which wraps about every 116 days.
unsigned powerStamp();

} // namespace zelvit
