#pragma once

#include "presentation/BoardScale.h"

#include <QObject>
#include <QSize>

class BuiltForm;
class QWidget;

// Shows a built form magnified: every control's place, size and font from the table's twips and
// points times one factor, the pictures drawn at their new size, the client area's own controls moved
// to where the magnified form lies. At factor 1 on the designed place the form is as the builder made it.
// The builder gives every window one; it lives as long as the window.
class FormScaler : public QObject
{
    Q_OBJECT
public:
    FormScaler(const BuiltForm &form, QWidget *window);

    // The window's scaler, or null for a window not built from a table.
    static FormScaler *of(const QWidget *window);

    QSize designedClientSize() const;
    QPoint designedPlace() const; // the window's place on the screen as its table gives it
    const BoardScale &scale() const { return m_scale; }

    // Lays the form out in its client area as scale says; nothing happens when it already is.
    void apply(const BoardScale &scale);
    // A window whose size is the form's (a dialog): the form at factor, the window around it.
    void applyToWindow(double factor);

private:
    const BuiltForm &m_form;
    BoardScale m_scale;
};
