#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class ProgramDocument;

// Keeps what is typed in a document in a recovery file of its own, so that a crash or a power cut
// loses at most the interval's typing. The file is replaced whole (written beside and renamed),
// so it is never half-written; it goes when the document is saved or its text is the file's again
// (the changes discarded). Ended with changes nobody answered for (the session logged out), the
// copy is written and kept. At the next start, pending() lists what can be offered back.
// Each recovery names its file apart (process, count, chance), so that two windows or two programs
// of ours on one file never overwrite or remove each other's copies.
class Recovery : public QObject {
    Q_OBJECT

public:
    struct Entry {
        // The recovery file.
        QString file;
        // The program's file; empty for an untitled program.
        QString path;
        QDateTime time;
        QString text;
        // The process of ours that wrote it.
        qint64 pid = 0;
    };

    static constexpr int kInterval = 2000;
    // A file in the folder that is no copy of ours is removed once it is this old: newer, it may
    // still be on its way in.
    static constexpr qint64 kBrokenAfterSeconds = 3600;

    // `folder` empty: folder(). The document may end first: a child of it, the recovery ends with
    // it. A document changed already is kept at once.
    explicit Recovery(ProgramDocument& document, const QString& folder = {},
                      QObject* parent = nullptr);
    ~Recovery() override;

    // Under the application's data folder.
    static QString folder();
    // Newest first; what a running program of ours keeps is left out, a copy alike to a newer one
    // of the same program removed, and files that are no copy of ours removed once old.
    static QList<Entry> pending(const QString& folder = {});
    // The entry's text in the document: its file loaded first when it still opens, else an
    // untitled program. True when the file opened. The entry stays: see takeOver.
    static bool restore(const Entry& entry, ProgramDocument& document);
    static void discard(const Entry& entry);

    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    // Writes what is typed now. False when the typing needs a copy and it could not be written.
    bool writeNow();
    // The entry's file goes once this recovery's copy of the document is on disk: a crash in
    // between leaves both, never neither. False, and the entry kept, when it cannot be written.
    bool takeOver(const Entry& entry);
    QString file() const { return m_file; }
    // Why the typing is not kept, in the user's words; empty while it is (or needs no copy).
    QString problem() const { return m_problem; }

Q_SIGNALS:
    void problemChanged(const QString& problem);

private:
    void changed();
    void remove();
    void setProblem(const QString& problem);
    QString fileFor(const QString& path) const;

    QPointer<ProgramDocument> m_document;
    // As the document last said: it may be gone when the recovery ends.
    bool m_modified = false;
    QString m_folder;
    QString m_file;
    QString m_problem;
    QTimer m_timer;
};
