// Draws the program's pictures into a folder; the results are committed under resources/pictures.
#include "Pictures.h"
#include "presentation/forms/MakerName.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>
#include <utility>
#include <vector>

// Takes one output folder and works through a table pairing each file name with the call that
// draws it, saving every result as PNG. A wrong argument count exits with 2, a folder or file that
// cannot be written with 1. The first failure ends the run, and pictures saved before it stay in
// the folder.
int main(int argc, char *argv[])
{
    // No window is ever shown: drawing needs only the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the banners are drawn, as their text needs Qt Gui's fonts.
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    // Qt has already removed its own options, such as -platform, so two entries mean program name
    // and folder.
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make-pictures <output folder>\n";
        return 2;
    }
    QDir folder(args.at(1));
    // Also succeeds when the folder already exists, so a rerun overwrites the pictures.
    if (!folder.mkpath(".")) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }

    const std::vector<std::pair<QString, std::function<QImage()>>> pictures = {
        {"hangman.png", [] { return drawProgramIcon(32); }},
        {"hangman16.png", [] { return drawProgramIcon(16); }},
        {"notepad.png", [] { return drawNotepadIcon(32); }},
        {"notepad16.png", [] { return drawNotepadIcon(16); }},
        {"tile.png", [] { return drawStoneTile(); }},
        {"landscape.png", [] { return drawDesertLandscape(); }},
        {"thumbsup.png", [] { return drawThumbsUp(); }},
        {"face.png", [] { return drawSorryFace(); }},
        {"maker.png", [] { return drawTitleBanner(MakerName, QStringLiteral("presents")); }},
        {"orbtitle.png", [] { return drawTitleBanner(QStringLiteral("Wendle Hangman"), QString()); }},
        {"hangman256.png", [] { return drawLargeProgramIcon(256); }},
    };
    for (const auto &[name, draw] : pictures) {
        const QString path = folder.filePath(name);
        if (!draw().save(path, "PNG")) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
