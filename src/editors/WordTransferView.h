#pragma once

#include "base/Notice.h"

#include <QString>

// What the word transfer's rules do to its window; the window implements it, tests record it.
// The lists' selections and the source field belong to the window, as the user changes them there.
class WordTransferView
{
public:
    virtual ~WordTransferView() = default;
    virtual void showSourceName(const QString &path) = 0;
    virtual void showDestinationName(const QString &path) = 0;
    virtual void setButtonsEnabled(bool add, bool remove) = 0;
    virtual int sourceRow() const = 0;      // -1 when no source entry is selected
    virtual int destinationRow() const = 0; // -1 when no destination entry is selected
    // A valid row is selected and brought into view as a click would select it (its click handler
    // runs); -1 clears the selection without one.
    virtual void selectSource(int row) = 0;
    virtual void selectDestination(int row) = 0;
    virtual QString sourceText() const = 0; // what stands in the source field
    // The Word Not Found dialog with its word box preset, modal: returns when it has closed.
    virtual void showWordNotFound(const QString &word) = 0;
    virtual void hideWindow() = 0;
    // Tells a listener what a command did ("kazoo added to ANIMALS.DAT."); nothing is shown.
    virtual void confirm(const QString &sentence) = 0;
    // What a command has to tell, in order: the window says it in its message boxes.
    virtual void tell(const Notices &notices) = 0;
};
