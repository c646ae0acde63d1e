#pragma once

#include "platform/Platform.h"
#include "support/SeededRandom.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

// Platform services for tests: dialogs answer from queues, the clock moves only when asked or slept on,
// the random source replays a seed. Anything a test did not script is recorded in unexpected(), which
// the test checks (verifyNothingUnexpected) so a stray dialog fails it instead of blocking.
class ScriptedPlatform : public MessageBoxService,
                         public InputBoxService,
                         public FileDialogService,
                         public HelpViewer,
                         public Beeper,
                         public Clock,
                         public RandomSource
{
public:
    explicit ScriptedPlatform(quint64 seed = 1);

    Platform &platform() { return m_platform; }

    // Message boxes are allowed by default and recorded; forbidMessages() makes any of them unexpected.
    struct ShownMessage { QString text; QString title; };
    const std::vector<ShownMessage> &messages() const { return m_messages; }
    QStringList messageTexts() const;
    void clearMessages() { m_messages.clear(); }
    void forbidMessages(bool forbid = true) { m_forbidMessages = forbid; }

    // Questions are recorded among the messages; each needs a queued answer.
    void answerYesNo(bool yes) { m_yesNoAnswers.push_back(yes); }

    void answerInput(const QString &answer) { m_inputAnswers.push_back(answer); }
    const QStringList &inputPrompts() const { return m_inputPrompts; }

    void answerOpenFile(const QString &path) { m_fileAnswers.push_back(OpenFileResult{false, path}); }
    void cancelOpenFile() { m_fileAnswers.push_back(OpenFileResult{true, QString()}); }
    const std::vector<OpenFileRequest> &fileRequests() const { return m_fileRequests; }

    // "contents FILE", "search FILE", "context FILE N"
    const QStringList &helpRequests() const { return m_helpRequests; }
    int beeps() const { return m_beeps; }

    // Random draws: fixed values when queued, otherwise the seeded engine.
    void queueUniform(double value) { m_uniforms.push_back(value); }
    int seedCount() const { return m_seedCount; }

    qint64 now() const { return m_now; }
    void advance(qint64 ms) { m_now += ms; }
    qint64 sleptMilliseconds() const { return m_slept; }

    const QStringList &unexpected() const { return m_unexpected; }
    bool verifyNothingUnexpected() const; // QVERIFY-friendly: prints what was unexpected
    bool allAnswersUsed() const;

    void showMessage(const QString &text, const QString &title) override;
    bool askYesNo(const QString &text, const QString &title) override;
    QString askText(const QString &prompt, const QString &title, const QString &preset) override;
    OpenFileResult askOpenFileName(const OpenFileRequest &request) override;
    void showContents(const QString &helpFile) override;
    void showKeywordSearch(const QString &helpFile) override;
    void showContext(const QString &helpFile, int contextNumber) override;
    void beep() override { ++m_beeps; }
    qint64 milliseconds() override { return m_now; }
    void sleepMilliseconds(int ms) override;
    void seedFromClock() override { ++m_seedCount; }
    double nextUniform() override;

private:
    Platform m_platform;
    SeededRandom m_random;
    std::vector<ShownMessage> m_messages;
    bool m_forbidMessages = false;
    std::deque<bool> m_yesNoAnswers;
    std::deque<QString> m_inputAnswers;
    QStringList m_inputPrompts;
    std::deque<OpenFileResult> m_fileAnswers;
    std::vector<OpenFileRequest> m_fileRequests;
    QStringList m_helpRequests;
    int m_beeps = 0;
    std::deque<double> m_uniforms;
    int m_seedCount = 0;
    qint64 m_now = 1000;
    qint64 m_slept = 0;
    QStringList m_unexpected;
};
