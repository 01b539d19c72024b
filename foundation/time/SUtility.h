#pragma once
// Time stamps and the clock and big-number texts every screen and module uses. A stamp is a
// signed count of whole seconds since 1970-01-01 00:00:00 UTC; "local" means the zone of the
// installed wall clock, so a day begins and ends where the player's clock says, daylight-saving
// days included (they are 23 or 25 hours long).
//
// The dialog entrance animations of this family live with the engine half of the foundation.
#include "foundation/time/TimeZone.h"

#include <cstdint>
#include <string>

namespace SUtility {

using KPlugin::Time::LocalDateTime;

std::int64_t Stamp_TimeToStamp(LocalDateTime time);
LocalDateTime Stamp_StampToTime(std::int64_t stamp);
std::int64_t Stamp_NowDateTime();
std::int64_t Stamp_Today_00_00_00();
// One second before the next local midnight.
std::int64_t Stamp_Today_23_59_59();
std::int64_t Stamp_Date_00_00_00(LocalDateTime time);
std::int64_t Stamp_Date_23_59_59(LocalDateTime time);

// "mm:ss" below an hour, "hh:mm:ss" from an hour on (hours not capped); the empty text for 0.
std::string Kit_NumToTime(float seconds);

// 1500 with 1 digit is "1.5K"; units K, M, B, T, AA, AB, AC, AD from 1e3 to 1e24 and AE from 1e26.
// The quotient is rounded half to even to `digits` places (0 to 15); below 1000 the value is
// rounded to a whole number. Written in the current culture.
std::string Kit_FormatBigNum(double value, int digits);

}  // namespace SUtility
