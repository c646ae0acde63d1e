/*
 * Keeps one small child widget with the notification role and makes it reappear for each sentence
 * to be spoken.
 */
#include "presentation/widgets/SpokenNotice.h"

#include "presentation/widgets/SpokenControls.h"

#include <QWidget>

SpokenNotice::SpokenNotice(QWidget *window) : QObject(window), m_notice(new QWidget(window))
{
    m_notice->setObjectName(QStringLiteral("spokenNotice"));
    m_notice->setGeometry(0, 0, 1, 1);
    m_notice->setFocusPolicy(Qt::NoFocus);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSpokenRole(m_notice, QAccessible::Notification);
    m_notice->hide();
}

void SpokenNotice::say(const QString &sentence)
{
    m_lastSaid = sentence;
    // show() does nothing on a visible widget, so it is hidden first.
    m_notice->hide();
    m_notice->setAccessibleName(sentence);
    m_notice->lower();
    m_notice->show();
}
