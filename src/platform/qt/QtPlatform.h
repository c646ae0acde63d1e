/*
 * Owns the Qt services and hands them out together through platform(), whose reference is valid
 * only as long as this object lives.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/qt/LoadedPrintService.h"
#include "platform/qt/QtBeeper.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtInputBox.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/LoadedSoundPlayer.h"

// The program's platform on Qt: one of each service, living as long as this object.
class QtPlatform
{
public:
    QtPlatform();
    QtPlatform(const QtPlatform &) = delete;
    QtPlatform &operator=(const QtPlatform &) = delete;

    Platform &platform() { return m_platform; }

private:
    QtMessageBox m_messages;
    QtInputBox m_input;
    QtFileDialog m_files;
    QtHelpViewer m_help;
    QtBeeper m_beeper;
    SteadyClock m_clock;
    ClockSeededRandom m_random;
    LoadedPrintService m_printing;
    LoadedSoundPlayer m_sounds;
    // Declared after the services, since members are constructed in declaration order: those it is
    // built from exist before it and are destroyed after it.
    Platform m_platform;
};
