// How well a text colour reads on a background, as accessibility guidelines
// measure it: the ratio of the two relative luminances, from 1 (the same)
// to 21 (black on white). Ordinary text wants 4.5 at least.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

inline double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor &text, const QColor &background)
{
    const double a = relativeLuminance(text);
    const double b = relativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How far apart two hues are on the colour wheel, 0 to 180 degrees.
inline int hueDistance(const QColor &a, const QColor &b)
{
    const int d = std::abs(a.hsvHue() - b.hsvHue()) % 360;
    return std::min(d, 360 - d);
}
