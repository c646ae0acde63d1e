#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// A colour as the form tables write it: &H00BBGGRR, or &H800000nn for the system colour nn.
using FormColor = quint32;

namespace FormColors {
constexpr FormColor Black = 0x00000000;
constexpr FormColor DarkGrey = 0x00404040;
constexpr FormColor LightGrey = 0x00C0C0C0;
constexpr FormColor WindowBackground = 0x80000005;
constexpr FormColor WindowText = 0x80000008;
constexpr FormColor ButtonFace = 0x8000000F;
constexpr FormColor ButtonText = 0x80000012;
} // namespace FormColors

// System colours come from the palette the widget is drawn with.
QColor toQColor(FormColor colour, const QPalette &palette);
