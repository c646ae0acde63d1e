/*
 * Stands in for the program's dialogs, printing, help and random draws while a test runs. A dialog
 * call first records what it was asked, then takes the oldest answer from the queue for its kind.
 * With that queue empty it notes the call as unexpected and returns a harmless default at once, so
 * the program carries on and the test finds out afterwards. Tests therefore queue answers before
 * the action that needs them, in the order the dialogs will appear.
 */
#include "support/ScriptedPlatform.h"

#include <QDebug>

// This object fills every slot but the clock's. The members' declaration order matters: m_clock
// comes before m_platform, so it is already built when handed over here.
ScriptedPlatform::ScriptedPlatform(quint64 seed)
    : m_platform{*this, *this, *this, *this, *this, m_clock, *this, *this}, m_random(seed)
{
}

QStringList ScriptedPlatform::messageTexts() const
{
    QStringList texts;
    for (const auto &m : m_messages)
        texts << m.text;
    return texts;
}

bool ScriptedPlatform::verifyNothingUnexpected() const
{
    for (const QString &u : m_unexpected)
        qWarning().noquote() << "unexpected:" << u;
    return m_unexpected.isEmpty();
}

// Queued random draws are not counted, so a leftover one does not make this false.
bool ScriptedPlatform::allAnswersUsed() const
{
    return m_inputAnswers.empty() && m_fileAnswers.empty() && m_yesNoAnswers.empty() && m_wordAnswers.empty()
           && m_saveAnswers.empty();
}

void ScriptedPlatform::showMessage(const QString &text, const QString &title)
{
    // A forbidden message is still recorded below, so messages() shows it as well.
    if (m_forbidMessages)
        m_unexpected << QStringLiteral("message box: ") + text;
    m_messages.push_back({text, title});
}

QString ScriptedPlatform::askText(const QString &prompt, const QString &title, const QString &preset)
{
    Q_UNUSED(title);
    m_inputPrompts << prompt;
    if (m_inputAnswers.empty()) {
        m_unexpected << QStringLiteral("input box: ") + prompt;
        // Unscripted, the box acts as if the preset text had been accepted unchanged.
        return preset;
    }
    const QString answer = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    return answer;
}

bool ScriptedPlatform::askYesNo(const QString &text, const QString &)
{
    m_questions << text;
    if (m_yesNoAnswers.empty()) {
        m_unexpected << QStringLiteral("yes/no box: ") + text;
        return false;
    }
    const bool yes = m_yesNoAnswers.front();
    m_yesNoAnswers.pop_front();
    return yes;
}

InputBoxService::WordAnswer ScriptedPlatform::askWordAndDefinition(const QString &title, int wordWidth,
                                                                  int definitionWidth)
{
    Q_UNUSED(wordWidth);
    Q_UNUSED(definitionWidth);
    ++m_wordBoxes;
    if (m_wordAnswers.empty()) {
        m_unexpected << QStringLiteral("word box: ") + title;
        // The same value cancelWord() queues, so an unscripted box counts as cancelled.
        return WordAnswer{};
    }
    const WordAnswer answer = m_wordAnswers.front();
    m_wordAnswers.pop_front();
    return answer;
}

OpenFileResult ScriptedPlatform::askSaveFileName(const OpenFileRequest &request)
{
    m_saveRequests.push_back(request);
    if (m_saveAnswers.empty()) {
        m_unexpected << QStringLiteral("save dialog: ") + request.title;
        return OpenFileResult{true, QString()};
    }
    const OpenFileResult answer = m_saveAnswers.front();
    m_saveAnswers.pop_front();
    return answer;
}

PrintService::Outcome ScriptedPlatform::print(const QString &documentName, bool preview, const QSizeF &paperMillimetres,
                                              const std::function<bool(QPagedPaintDevice &)> &paint)
{
    // The parentheses keep documentName on both branches, since + binds tighter than the
    // conditional.
    m_printRequests << (preview ? QStringLiteral("preview ") : QStringLiteral("print ")) + documentName;
    m_printPapers.push_back(paperMillimetres);
    if (!printer) {
        m_unexpected << QStringLiteral("print dialog: ") + documentName;
        return Outcome::Cancelled;
    }
    // The test's printer decides whether paint runs at all, and its outcome goes back to the
    // caller.
    return printer(paint);
}

OpenFileResult ScriptedPlatform::askOpenFileName(const OpenFileRequest &request)
{
    m_fileRequests.push_back(request);
    if (m_fileAnswers.empty()) {
        m_unexpected << QStringLiteral("file dialog: ") + request.title;
        return OpenFileResult{true, QString()};
    }
    const OpenFileResult answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

void ScriptedPlatform::showContents(const QString &helpFile)
{
    m_helpRequests << QStringLiteral("contents ") + helpFile;
}

void ScriptedPlatform::showKeywordSearch(const QString &helpFile)
{
    m_helpRequests << QStringLiteral("search ") + helpFile;
}

void ScriptedPlatform::showContext(const QString &helpFile, int contextNumber)
{
    m_helpRequests << QStringLiteral("context %1 %2").arg(helpFile).arg(contextNumber);
}

double ScriptedPlatform::nextUniform()
{
    // A queued draw leaves the engine untouched, so the seeded sequence later resumes where it
    // stood. WindowFixture's queueRecord(3, 10), for example, queues 0.25, the middle of the third
    // of ten equal parts.
    if (!m_uniforms.empty()) {
        const double v = m_uniforms.front();
        m_uniforms.pop_front();
        return v;
    }
    return m_random.nextUniform();
}
