/*
 * Sets up a frame whose raised bevel is 2 pixels wide, an inset one 1.
 */
#include "presentation/widgets/Panel3D.h"

Panel3D::Panel3D(QWidget *parent, Bevel bevel) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | (bevel == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(bevel == Bevel::Raised ? 2 : 1);
}
