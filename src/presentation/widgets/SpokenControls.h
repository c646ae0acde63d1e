#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

// Names and roles for screen readers, set from the form definitions; nothing that is seen changes.
// The name goes to the control and to its parts that take the focus (a combo box's edit field and list).
void setSpokenName(QWidget *control, const QString &name);
// The description, read after the name, goes to the same parts as the name.
void setSpokenDescription(QWidget *control, const QString &description);
// A control that acts as another kind than its widget: a label taken for a button, a picture.
void setSpokenRole(QWidget *control, QAccessible::Role role);
// A line of text that Tab stops on and a screen reader reads as `spoken` alone, with no "label" after it.
void makeLineReadByTab(QLabel *line, const QString &spoken);
