#pragma once

#include "wordlist/WordListFile.h"

#include <map>
#include <memory>

// The program's open files by handle number; 0 is no handle.
class FileTable
{
public:
    using Handle = qint16;

    Handle freeHandle() const;
    void attach(Handle handle, std::unique_ptr<WordListFile> file);
    WordListFile *file(Handle handle) const; // nullptr when the handle is not open
    void close(Handle handle);
    void closeAll();
    int openCount() const { return int(m_files.size()); }

private:
    std::map<Handle, std::unique_ptr<WordListFile>> m_files;
};
