/*
 * Hands out handle numbers and owns the open word list files stored under them.
 */
#include "wordlist/FileTable.h"

FileTable::Handle FileTable::freeHandle() const
{
    // Takes the lowest free number: with 1 and 3 open it gives 2. Nothing is reserved until
    // attach().
    Handle handle = 1;
    while (m_files.count(handle))
        ++handle;
    return handle;
}

void FileTable::attach(Handle handle, std::unique_ptr<WordListFile> file)
{
    m_files[handle] = std::move(file);
}

WordListFile *FileTable::file(Handle handle) const
{
    const auto it = m_files.find(handle);
    return it == m_files.end() ? nullptr : it->second.get();
}

void FileTable::close(Handle handle)
{
    m_files.erase(handle);
}

void FileTable::closeAll()
{
    m_files.clear();
}
