#pragma once

#include "platform/Platform.h"
#include "support/ScriptedClock.h"
#include "support/SeededRandom.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

// Platform services for tests: dialogs answer from queues, the clock moves only when asked (ScriptedClock),
// the random source replays a seed. Anything a test did not script is recorded in unexpected(), which
// the test checks (verifyNothingUnexpected) so a stray dialog fails it instead of blocking.
class ScriptedPlatform : public MessageBoxService,
                         public InputBoxService,
                         public FileDialogService,
                         public HelpViewer,
                         public Beeper,
                         public RandomSource,
                         public PrintService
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

    void answerInput(const QString &answer) { m_inputAnswers.push_back(answer); }
    const QStringList &inputPrompts() const { return m_inputPrompts; }

    // Yes/No questions: the queued answers; none queued is unexpected (and answered No).
    void answerYesNo(bool yes) { m_yesNoAnswers.push_back(yes); }
    const QStringList &questions() const { return m_questions; }

    // The word and definition box.
    void answerWord(const QString &word, const QString &definition = QString())
    {
        m_wordAnswers.push_back(WordAnswer{false, word, definition});
    }
    void cancelWord() { m_wordAnswers.push_back(WordAnswer{}); }
    int wordBoxes() const { return m_wordBoxes; }

    // Save dialogs answer from a queue of their own.
    void answerSaveFile(const QString &path) { m_saveAnswers.push_back(OpenFileResult{false, path}); }
    void cancelSaveFile() { m_saveAnswers.push_back(OpenFileResult{true, QString()}); }
    const std::vector<OpenFileRequest> &saveRequests() const { return m_saveRequests; }

    // The print dialog: the test's printer paints the document (on a QPdfWriter, say); none set is
    // unexpected. The documents asked for are recorded as "print NAME" or "preview NAME", with the
    // paper the dialog was to start on.
    std::function<Outcome(const std::function<bool(QPagedPaintDevice &)> &paint)> printer;
    const QStringList &printRequests() const { return m_printRequests; }
    const std::vector<QSizeF> &printPapers() const { return m_printPapers; }

    void answerOpenFile(const QString &path) { m_fileAnswers.push_back(OpenFileResult{false, path}); }
    void cancelOpenFile() { m_fileAnswers.push_back(OpenFileResult{true, QString()}); }
    const std::vector<OpenFileRequest> &fileRequests() const { return m_fileRequests; }

    // "contents FILE", "search FILE", "context FILE N"
    const QStringList &helpRequests() const { return m_helpRequests; }
    int beeps() const { return m_beeps; }

    // Random draws: fixed values when queued, otherwise the seeded engine.
    void queueUniform(double value) { m_uniforms.push_back(value); }
    int seedCount() const { return m_seedCount; }

    ScriptedClock &clock() { return m_clock; }
    qint64 now() const { return m_clock.now(); }
    void advance(qint64 ms) { m_clock.advance(ms); }

    const QStringList &unexpected() const { return m_unexpected; }
    bool verifyNothingUnexpected() const; // QVERIFY-friendly: prints what was unexpected
    bool allAnswersUsed() const;

    void showMessage(const QString &text, const QString &title) override;
    bool askYesNo(const QString &text, const QString &title) override;
    QString askText(const QString &prompt, const QString &title, const QString &preset) override;
    WordAnswer askWordAndDefinition(const QString &title, int wordWidth, int definitionWidth) override;
    OpenFileResult askOpenFileName(const OpenFileRequest &request) override;
    OpenFileResult askSaveFileName(const OpenFileRequest &request) override;
    Outcome print(const QString &documentName, bool preview, const QSizeF &paperMillimetres,
                  const std::function<bool(QPagedPaintDevice &)> &paint) override;
    void showContents(const QString &helpFile) override;
    void showKeywordSearch(const QString &helpFile) override;
    void showContext(const QString &helpFile, int contextNumber) override;
    void beep() override { ++m_beeps; }
    void seedFromClock() override { ++m_seedCount; }
    void seed(quint64 value) override { m_random.seed(value); }
    double nextUniform() override;

private:
    ScriptedClock m_clock;
    Platform m_platform;
    SeededRandom m_random;
    std::vector<ShownMessage> m_messages;
    bool m_forbidMessages = false;
    std::deque<QString> m_inputAnswers;
    QStringList m_inputPrompts;
    std::deque<bool> m_yesNoAnswers;
    QStringList m_questions;
    std::deque<WordAnswer> m_wordAnswers;
    int m_wordBoxes = 0;
    std::deque<OpenFileResult> m_saveAnswers;
    std::vector<OpenFileRequest> m_saveRequests;
    QStringList m_printRequests;
    std::vector<QSizeF> m_printPapers;
    std::deque<OpenFileResult> m_fileAnswers;
    std::vector<OpenFileRequest> m_fileRequests;
    QStringList m_helpRequests;
    int m_beeps = 0;
    std::deque<double> m_uniforms;
    int m_seedCount = 0;
    QStringList m_unexpected;
};
