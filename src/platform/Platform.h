#pragma once

#include "platform/Beeper.h"
#include "platform/Clock.h"
#include "platform/FileDialogService.h"
#include "platform/HelpViewer.h"
#include "platform/InputBoxService.h"
#include "platform/MessageBoxService.h"
#include "platform/PrintService.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

// Everything the program asks of its platform, handed to whoever needs it.
struct Platform
{
    MessageBoxService &messages;
    InputBoxService &input;
    FileDialogService &files;
    HelpViewer &help;
    Beeper &beeper;
    Clock &clock;
    RandomSource &random;
    PrintService &printing;
    SoundPlayer &sounds;
};
