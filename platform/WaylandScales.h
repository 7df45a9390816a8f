// SPDX-License-Identifier: MIT
// Asks the Wayland compositor how its outputs scale, before the toolkit starts.
#pragma once

#include <optional>
#include <vector>

namespace platform {

// The scale of each of the compositor's outputs, as wl_output's scale event states it
// (version 2 and later; compositors round a fractional scale up: 2 for 1.25 and 1.5), 1
// for an output that states none. Nothing when no compositor can be reached (the one
// WAYLAND_DISPLAY names, or wayland-0), it answers nothing within a quarter of a second,
// or the system's Wayland client library is missing. One connection and two round trips,
// closed again: nothing is left behind.
std::optional<std::vector<int>> WaylandOutputScales();

} // namespace platform
