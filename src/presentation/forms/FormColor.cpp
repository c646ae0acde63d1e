/*
 * Turns a form table's colour number into a QColor, through the palette for system colours and
 * from its bytes otherwise.
 */
#include "presentation/forms/FormColor.h"

namespace {

constexpr FormColor SystemColourFlag = 0x80000000;

QPalette::ColorRole systemColourRole(int index)
{
    switch (index) {
    case 5: return QPalette::Base;
    case 15: return QPalette::Button;
    case 18: return QPalette::ButtonText;
    default: return QPalette::WindowText; // 8, and the closest match for the rest
    }
}

} // namespace

QColor toQColor(FormColor colour, const QPalette &palette)
{
    // 0x8000000F has the flag, so its low byte, 15, gives the Button role.
    if (colour & SystemColourFlag)
        return palette.color(systemColourRole(int(colour & 0xFF)));
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}
