#pragma once

#include <QString>

// A file written under a name of its own beside its target and moved over
// the target only once it is whole, so a failed output leaves neither a
// partial file nor a damaged earlier one where the user looks. The working
// file goes when the object does, unless it was committed.
class stagedOutput
{
public:
    explicit stagedOutput(const QString& _target);
    ~stagedOutput();
    stagedOutput(const stagedOutput&) = delete;
    stagedOutput& operator=(const stagedOutput&) = delete;

    // Makes the empty working file; false when the target's folder takes no
    // new file.
    bool create();
    // Where the writer writes.
    QString path() const { return m_path; }
    // Puts the working file's contents on disk and moves it over the target.
    bool commit();

private:
    QString m_target;
    QString m_path;
    bool m_committed = false;
};
