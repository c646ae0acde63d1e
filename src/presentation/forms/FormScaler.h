#pragma once

#include "presentation/BoardScale.h"
#include "presentation/forms/FormDefinition.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <utility>
#include <vector>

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

    // A control the window lays out while it runs (a board's keys for a language's letters): from now
    // on it is placed as definition says, at the scale of the rest, in place of its table row.
    void place(QWidget *widget, const ControlDefinition &definition);
    // Back to its table row; a control made at run time is forgotten.
    void unplace(QWidget *widget);

private:
    void layOut(QWidget *widget, const ControlDefinition &control, bool resized);
    const ControlDefinition *placed(const QWidget *widget) const;

    const BuiltForm &m_form;
    BoardScale m_scale;
    std::vector<std::pair<QPointer<QWidget>, ControlDefinition>> m_placed;
};
