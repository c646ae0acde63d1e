#pragma once

#include "platform/FileDialogService.h"

// Qt's own dialog rather than the desktop's: its name filters ignore letter case, so "*.DAT" finds
// "words.dat", and it looks the same everywhere. Any name is accepted, as Create a New Word List
// names files that do not exist yet.
class QtFileDialog : public FileDialogService
{
public:
    OpenFileResult askOpenFileName(const OpenFileRequest &request) override;
    OpenFileResult askSaveFileName(const OpenFileRequest &request) override;
};
