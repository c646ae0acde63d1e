#pragma once

#include <QFrame>

// A bevelled panel that holds other controls.
class Panel3D : public QFrame
{
    Q_OBJECT
public:
    enum class Bevel { Raised, Inset };

    explicit Panel3D(QWidget *parent = nullptr, Bevel bevel = Bevel::Raised);
};
