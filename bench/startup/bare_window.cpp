// The floor for start-up: the barest Qt Widgets program, one label in a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Wendle Hangman"));
    label.show();
    return app.exec();
}
