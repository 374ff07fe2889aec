// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

namespace plattform {

using Farbe = QRgb;

// Opaque colours in QRgb's 0xAARRGGBB layout; the leading ff is full alpha, and clGreen has green
// at 0x80.
inline constexpr Farbe clBlack = 0xff000000u;
inline constexpr Farbe clBlue = 0xff0000ffu;
inline constexpr Farbe clRed = 0xffff0000u;
inline constexpr Farbe clGreen = 0xff008000u;
inline constexpr Farbe clYellow = 0xffffff00u;

}  // namespace plattform
