// SPDX-License-Identifier: MIT
// The paints that the chart's swatches and the drawing's bands both show, so that a colour
// looks the same wherever the window shows it: the two metals and pink.
#pragma once

#include <QRgb>

constexpr QRgb GoldPaint = 0xffd4af37;   // 212, 175, 55
constexpr QRgb SilverPaint = 0xffc0c0c0; // 192, 192, 192
constexpr QRgb PinkPaint = 0xffffc0cb;   // 255, 192, 203
