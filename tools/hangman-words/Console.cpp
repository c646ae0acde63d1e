#include "Console.h"

#include <cstdio>

namespace {
void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}
} // namespace

namespace Console {

void out(const QString &line)
{
    write(stdout, line + QLatin1Char('\n'));
}

void error(const QString &line)
{
    std::fflush(stdout);
    write(stderr, QStringLiteral("hangman-words: ") + line + QLatin1Char('\n'));
}

void errorText(const QString &text)
{
    std::fflush(stdout);
    write(stderr, text);
}

} // namespace Console
