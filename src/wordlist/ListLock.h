#pragma once

#include <QString>

// The advisory lock beside a list that an editing window or a command takes while it may change the
// list. The lock is written whole under a name of its own and linked into place, so that it never
// exists without its owner in it: an empty or unreadable lock is no running program's, and is taken
// over as a dead program's is. What is under the lock's name is read only when it is a small regular
// file, opened without waiting, so a FIFO or a device there cannot hold the program.
class ListLock
{
public:
    enum class Outcome {
        Taken,       // this object holds the lock until it is destroyed
        NotPossible, // no lock can be made here (a read-only folder, a name too long): none is needed
        Held,        // a running program holds it
        Unusable,    // something under the lock's name is no lock: a FIFO, a device, a folder, a huge file
        Stuck,       // a program that is gone left it, and it is not ours to remove
    };

    explicit ListLock(QString lockPath);
    ~ListLock();
    ListLock(const ListLock &) = delete;
    ListLock &operator=(const ListLock &) = delete;

    Outcome tryLock();
    // After Held or Stuck: "program, process N on host"; after Unusable: what the name holds. After
    // Stuck, owner() is the user the lock belongs to.
    QString holder() const { return m_holder; }
    QString owner() const { return m_owner; }

private:
    enum class Found { Nothing, Live, Dead, Odd, Unreadable };
    Found inspect(quint64 *inode, uint *ownerId);
    bool takeOver(quint64 inode, bool *denied);
    bool place(); // false with errno set when the lock could not be put in place

    QString m_path;
    QString m_holder;
    QString m_owner;
    bool m_taken = false;
    quint64 m_inode = 0;
};
