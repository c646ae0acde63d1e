// The floor for a worksheet: QPdfWriter painting the same number of pages of plain text, each entry's
// word and definition drawn once in one line (and, for a puzzle, each word once more, as in its answer
// key), the entries shared evenly between the pages. worksheet-floor WORDS.txt PAGES OUT.pdf [--key]
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("usage: worksheet-floor WORDS.txt PAGES OUT.pdf [--key]\n", stderr);
        return 2;
    }
    QFile words(QString::fromLocal8Bit(argv[1]));
    if (!words.open(QIODevice::ReadOnly))
        return 1;
    QStringList lines;
    QStringList keys;
    for (const QByteArray &line : words.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        lines << QString(text).replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (argc > 4)
            keys << QString::number(keys.size() + 1) + QStringLiteral(". ") + text.section(QLatin1Char('\t'), 0, 0);
    }
    lines += keys;
    const int pages = std::max(1, atoi(argv[2]));
    QPdfWriter writer(QString::fromLocal8Bit(argv[3]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    painter.setFont(font);
    const qsizetype perPage = (lines.size() + pages - 1) / pages;
    const double spacing = double(writer.height()) / double(perPage + 1);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (at > 0 && at % perPage == 0)
            writer.newPage();
        painter.drawText(QPointF(0, spacing * double(at % perPage + 1)), lines.at(at));
    }
    return painter.end() ? 0 : 1;
}
