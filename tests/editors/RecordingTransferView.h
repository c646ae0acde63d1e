#pragma once

#include "editors/WordTransfer.h"
#include "editors/WordTransferView.h"
#include "base/ErrorReporter.h"

#include <QStringList>
#include <functional>

// The transfer window as the rules see it: selections and the source field held here, a selection by
// row running the list's click handler as the real lists do.
class RecordingTransferView : public WordTransferView
{
public:
    WordTransfer *transfer = nullptr;
    QString sourceName = QStringLiteral("?");
    QString destinationName = QStringLiteral("?");
    bool addEnabled = true;
    bool deleteEnabled = true;
    int source = -1;
    int destination = -1;
    QString text;
    QStringList wordNotFoundShown;
    std::function<void()> answerWordNotFound;
    bool hidden = false;
    QStringList confirmed; // what a listener was told, in order
    Notices told;                    // what the rules gave the window to tell, in order
    ErrorReporter *errors = nullptr; // when set, says it in message boxes as the window does

    // A click on a row of either list.
    void clickSource(int row) { selectSource(row); }
    void clickDestination(int row) { selectDestination(row); }

    void showSourceName(const QString &path) override { sourceName = path; }
    void showDestinationName(const QString &path) override { destinationName = path; }
    void setButtonsEnabled(bool add, bool remove) override
    {
        addEnabled = add;
        deleteEnabled = remove;
    }
    int sourceRow() const override { return source; }
    int destinationRow() const override { return destination; }
    void selectSource(int row) override
    {
        source = row;
        if (row >= 0) {
            text = transfer->source().at(row).text;
            transfer->sourceClicked();
        }
    }
    void selectDestination(int row) override
    {
        destination = row;
        if (row >= 0)
            transfer->destinationClicked();
    }
    QString sourceText() const override { return text; }
    void showWordNotFound(const QString &word) override
    {
        wordNotFoundShown << word;
        if (answerWordNotFound)
            answerWordNotFound();
    }
    void tell(const Notices &notices) override
    {
        append(told, notices);
        if (errors)
            errors->tell(notices);
    }
    void hideWindow() override { hidden = true; }
    void confirm(const QString &sentence) override { confirmed << sentence; }
};
