#include "platform/qt/QtInputBox.h"

#include "platform/qt/ServiceWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

QString QtInputBox::askText(const QString &prompt, const QString &title, const QString &preset)
{
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(preset);
    markServiceWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

namespace {
// A box hidden as it is typed, and a "Show" check box beside it for the one typing to check it.
QWidget *hiddenBox(QLineEdit *box, const char *showName, QWidget *parent)
{
    box->setEchoMode(QLineEdit::Password);
    auto *row = new QWidget(parent);
    auto *show = new QCheckBox(QCoreApplication::translate("QtInputBox", "Show"), row);
    show->setObjectName(QLatin1String(showName));
    QObject::connect(show, &QCheckBox::toggled, box,
                     [box](bool on) { box->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    layout->addWidget(show);
    return row;
}

// Opened over the window it was asked from, not somewhere on the screen.
QWidget *askingWindow()
{
    return QApplication::activeWindow();
}

// Centred over that window at the size it is shown at (the toolkit's own placing guesses the frame).
void centreOverParent(QDialog &dialog)
{
    dialog.adjustSize();
    if (QWidget *parent = dialog.parentWidget())
        dialog.move(parent->frameGeometry().center() - dialog.rect().center());
}
} // namespace

InputBoxService::WordAnswer QtInputBox::askWordAndDefinition(const QString &title, const QString &presetWord,
                                                             const QString &presetDefinition)
{
    QDialog dialog(askingWindow());
    dialog.setObjectName(QStringLiteral("WordAndDefinitionBox"));
    dialog.setWindowTitle(title);
    // Hidden from the class, who watch the screen while the teacher types; taken whole, so that a word
    // that does not fit is refused with the reason rather than cut.
    auto *word = new QLineEdit(presetWord, &dialog);
    word->setObjectName(QStringLiteral("word"));
    auto *definition = new QLineEdit(presetDefinition, &dialog);
    definition->setObjectName(QStringLiteral("definition"));

    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("QtInputBox", "Word:"), hiddenBox(word, "showWord", &dialog));
    form->addRow(QCoreApplication::translate("QtInputBox", "Definition (the hint, may be left empty):"),
                 hiddenBox(definition, "showDefinition", &dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    const auto checkWord = [=] { ok->setEnabled(!word->text().trimmed().isEmpty()); };
    checkWord();
    QObject::connect(word, &QLineEdit::textChanged, &dialog, checkWord);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(480);

    centreOverParent(dialog);
    markServiceWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted || word->text().trimmed().isEmpty())
        return WordAnswer{};
    return WordAnswer{false, word->text(), definition->text()};
}

InputBoxService::TeamsAnswer QtInputBox::askTeams(const TeamsAnswer &current)
{
    QDialog dialog(askingWindow());
    dialog.setObjectName(QStringLiteral("TeamsBox"));
    dialog.setWindowTitle(QCoreApplication::translate("QtInputBox", "Teams"));
    auto *playing = new QCheckBox(QCoreApplication::translate("QtInputBox", "&Play in teams, taking turns word by word"), &dialog);
    playing->setObjectName(QStringLiteral("playing"));
    playing->setChecked(current.playing);
    auto *count = new QSpinBox(&dialog);
    count->setObjectName(QStringLiteral("count"));
    count->setRange(2, 4);
    count->setValue(qBound(2, current.count, 4));
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("QtInputBox", "&Number of teams:"), count);
    std::vector<QLineEdit *> names;
    for (int i = 0; i < 4; ++i) {
        auto *name = new QLineEdit(current.names.value(i), &dialog);
        name->setObjectName(QStringLiteral("name%1").arg(i + 1));
        name->setMaxLength(30);
        form->addRow(QCoreApplication::translate("QtInputBox", "Team %1:").arg(i + 1), name);
        names.push_back(name);
    }
    const auto showRows = [=] {
        count->setEnabled(playing->isChecked());
        for (int i = 0; i < 4; ++i) {
            names[size_t(i)]->setEnabled(playing->isChecked() && i < count->value());
            form->setRowVisible(names[size_t(i)], i < count->value());
        }
    };
    showRows();
    QObject::connect(playing, &QCheckBox::toggled, &dialog, showRows);
    QObject::connect(count, &QSpinBox::valueChanged, &dialog, showRows);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(playing);
    layout->addLayout(form);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(360);

    centreOverParent(dialog);
    markServiceWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return TeamsAnswer{};
    TeamsAnswer answer{false, playing->isChecked(), count->value(), {}};
    for (QLineEdit *name : names)
        answer.names << name->text().trimmed();
    return answer;
}
