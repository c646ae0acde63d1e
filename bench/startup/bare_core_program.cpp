// The floor for the word list tool's start-up: the barest Qt Core program that says a line and ends.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fputs("usage: bare-qt-core-program\n", stdout);
    return 0;
}
