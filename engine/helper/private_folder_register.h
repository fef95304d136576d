#pragma once

// Where this user's runs on this machine note each PrivateFolder they make, by
// the folder it is made in: a later run finds what a killed one left from its
// notes, at a cost that grows with those folders only, never with everything
// else the folder holds (a photographer's archive of 100,000 pictures).
//
// The notes live in the user's private folder (~/.cache/quorvel/folders, one
// folder per machine and one per noted folder, by its device and inode), where
// no one else can add or take one. A note is only a name: whether the folder
// there is the program's is still decided by its mark and its lock. Beside
// each folder of notes a file names the folder they are of; the first note
// for a folder not noted before takes away the notes of folders that are gone
// (the folder removed, or each noted one in it), so notes hold only folders
// that still stand.

#include <QByteArray>
#include <QList>

namespace Helper {

class PrivateFolderRegister
{
public:
    // Opens the notes of the folder open at parentFd (made where missing when
    // `make`, for a note to come) and holds them locked while it lives: no
    // other run of this user notes a folder there or clears one meanwhile.
    // Not open when the user has no private folder, or there are no notes
    // and none are to be made; its calls then do nothing.
    explicit PrivateFolderRegister(int parentFd, bool make = false);
    ~PrivateFolderRegister();

    PrivateFolderRegister(const PrivateFolderRegister&) = delete;
    PrivateFolderRegister& operator=(const PrivateFolderRegister&) = delete;

    // Notes name (made next, or made already); false when it could not.
    bool Note(const QByteArray& name) const;
    // Takes the note away (its folder went, or is no longer the program's).
    void Drop(const QByteArray& name) const;
    // Every name noted for the folder.
    QList<QByteArray> Noted() const;

private:
    int m_machine = -1;
    int m_notes = -1;
    QByteArray m_key;
};

}  // namespace Helper
