#pragma once

class QWidget;

// The program's own windows start a new game when the player comes back to the main window from
// them; message boxes, input boxes, file dialogs and the help viewer do not. Those are marked here.
void markServiceWindow(QWidget *w);

// True for a marked window, for any widget inside it and for the popups and dialogs it owns.
bool isServiceWindow(const QWidget *w);
