#include "GeneratedList.h"

#include "Program.h"
#include "editors/ui/DatabaseEditorWindow.h"
#include "game/ui/HangmanWindow.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "base/SettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Notes the paint of the widget it watches.
class PaintProbe : public QObject
{
public:
    explicit PaintProbe(QWidget *watched) { watched->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

bool runUntilPainted(PaintProbe &probe)
{
    QElapsedTimer waited;
    waited.start();
    while (!probe.painted && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    return probe.painted;
}

void settleHidden(QWidget *window)
{
    window->hide();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The program on the full list, its editor not yet shown.
struct EditorProgram
{
    ScriptedPlatform scripted;
    QTemporaryDir dir;
    IniSettingsStore settings{dir.filePath(QStringLiteral("Hangman.ini"))};
    Program program{scripted.platform(), settings, dir.path()};

    explicit EditorProgram(const GeneratedList &list)
    {
        list.restore();
        program.lists().nameList(ListRole::Current, list.path());
        ErrorReporter(scripted).tell(program.lists().LoadWordList());
    }
    DatabaseEditorWindow &editor() { return program.databaseEditor(); }
    SortedListBox *editorList() { return editor().form().control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->listBox(); }
};

// Each run gives the main window's Edit > "Edit Word List" command and waits for the editor's list to paint.
void EditorOpen_EditWordList(benchmark::State &state)
{
    EditorProgram p(GeneratedList::instance());
    PaintProbe probe(p.editorList()->viewport());
    QAction *command = p.program.mainWindow().form().action(QStringLiteral("EditDatabaseMenu"));
    for (auto _ : state) {
        probe.painted = false;
        command->trigger();
        if (!runUntilPainted(probe)) {
            state.SkipWithError("the editor's list was not painted");
            break;
        }
        state.PauseTiming();
        settleHidden(&p.editor());
        state.ResumeTiming();
    }
    state.counters["words"] = p.program.lists().index().count();
}

// The floor: a plain list view over a string list model of the same words, the first selected, with
// the place, size, font and uniform item sizes of the editor's list, in a window of the editor's size
// that is shown and activated as the editor is. SameWindow puts the editor's form (its own list
// hidden, the same texts) around it; ListAlone shows the list view by itself.
void EditorOpen_Floor(benchmark::State &state, bool sameWindow)
{
    EditorProgram p(GeneratedList::instance());
    SortedListBox *shown = p.editorList();
    PaintProbe shownOnce(shown->viewport()); // laid out once, the editor's list has its place and size
    p.editor().show();
    runUntilPainted(shownOnce);
    settleHidden(&p.editor());

    QStringList words;
    for (const auto &item : p.program.lists().index().items())
        words << item.text;
    QStringListModel model(words);
    QDialog window;
    std::unique_ptr<BuiltForm> form;
    if (sameWindow) {
        form = buildForm(databaseEditorForm(), &window);
        form->widget(QStringLiteral("DatabaseBox"))->hide();
        form->control<QLineEdit>(QStringLiteral("WordBox"))->setText(p.editor().wordText());
        form->control<MultiLineTextBox>(QStringLiteral("DefinitionBox"))->setText(p.editor().definitionText());
        form->control<QLabel>(QStringLiteral("Label4"))->setText(p.program.lists().currentListPath());
    }
    window.resize(p.editor().size());
    auto *view = new QListView(sameWindow ? form->client() : &window);
    view->setFont(shown->font());
    view->setUniformItemSizes(true);
    view->setModel(&model);
    view->setGeometry(QRect(shown->mapTo(p.editor().form().client(), QPoint(0, 0)), shown->size()));
    view->setCurrentIndex(model.index(0));
    PaintProbe probe(view->viewport());
    for (auto _ : state) {
        probe.painted = false;
        window.show();
        window.activateWindow();
        if (!runUntilPainted(probe)) {
            state.SkipWithError("the list was not painted");
            break;
        }
        state.PauseTiming();
        settleHidden(&window);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(EditorOpen_EditWordList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EditorOpen_Floor, SameWindow, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EditorOpen_Floor, ListAlone, false)->Unit(benchmark::kMillisecond)->UseRealTime();
