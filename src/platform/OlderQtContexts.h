#pragma once

#include <QTranslator>

// Qt 6 asks for the captions of its standard buttons (message boxes, dialogs) under its platform themes'
// names, where Qt 5 asked under QDialogButtonBox's. Some of Debian's catalogues of Qt's texts (Slovak,
// Slovenian) are older and have them only there: this answers the newer question from Qt's catalogue.
class OlderQtContexts : public QTranslator
{
public:
    OlderQtContexts(const QTranslator &qt, QObject *parent);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    const QTranslator &m_qt;
};
