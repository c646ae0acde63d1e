// The floor for start-up: the barest Qt Widgets program that shows what the game's main window does at
// the least, a window of its client size (601 x 353) with a text label in the letter buttons' font.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("A B C D E F G"));
    label.setWindowTitle(QStringLiteral("Wendle Hangman"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(32);
    font.setStretch(92);
    font.setBold(true);
    label.setFont(font);
    label.resize(601, 353);
    label.show();
    return app.exec();
}
