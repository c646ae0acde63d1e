#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Says a sentence through the screen reader without moving the keyboard focus: a notification in the
// window, empty and one pixel small, shown anew with each sentence, which Orca reads out as it appears.
// (Qt 6.4 hands a changed name or description to the bus without its text, so Orca cannot read one.)
class SpokenNotice : public QObject
{
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget *window);

    void say(const QString &sentence);
    QString lastSaid() const { return m_lastSaid; }

private:
    QWidget *m_notice;
    QString m_lastSaid;
};
